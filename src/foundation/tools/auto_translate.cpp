/*
 * Sends Russian text to a translation service and joins the pieces of its JSON answer. Process
 * waits frame by frame for the request to end, then hands its callback the translation or nothing.
 * TranslateThis awaits it once for each slot, so a batch never has two requests under way. All
 * requests share translatedText, which the latest outcome overwrites.
 */
#include "foundation/tools/auto_translate.h"

#include "engine/core.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "platform/web_request.h"

namespace game {
using namespace engine;
using platform::EscapeForUrl;
using platform::Json;
using platform::WebRequest;

namespace {

std::string RequestUrl(std::string_view language, std::string_view text) {
    // Escaping matters because a bare "&" or "#" in the text would end the q parameter early.
    return fmt::format("{}/translate_a/single?client=gtx&sl=ru&tl={}&dt=t&q={}",
                       platform::Settings::GetString("translation.address"), EscapeForUrl(language),
                       EscapeForUrl(text));
}

}  // namespace

// The arguments are taken by value because the routine outlives the call that starts it, and
// references could dangle.
Routine AutoTranslate::Process(std::string targetLang, std::string sourceText, OnAnswer callback) {
    WebRequest request = WebRequest::Get(RequestUrl(targetLang, sourceText));
    while (!request.IsDone()) co_await NextFrame();
    callback(request.Error().empty() ? ReadAnswer(request.Body()) : Fail(request.Error()));
}

// The answer starts with a list of segments, and each segment with its piece of the translation.
std::optional<std::string> AutoTranslate::ReadAnswer(const std::string& body) {
    const Json answer = Json::Parse(body).value_or(Json());
    std::string translation;
    for (const Json& segment : answer[0].items) translation += segment[0].text;
    if (translation.empty()) return Fail("the answer holds no translation");
    translatedText = answer[0][0][0].text;
    return translation;
}

// Returns nullopt so that a caller can record the failure and give back nothing in one expression.
std::nullopt_t AutoTranslate::Fail(const std::string& cause) {
    translatedText = cause;
    Log::Warning("Translation failed: {}", cause);
    return std::nullopt;
}

void AutoTranslate::Exper(std::string destlang, std::string src, OnAnswer callback) {
    StartRoutine(Process(std::move(destlang), std::move(src), std::move(callback)));
}

void AutoTranslate::GetTranslate(TranslateSource text, OnBatch callback) {
    StartRoutine(TranslateThis(std::move(text), std::move(callback)));
}

Routine AutoTranslate::TranslateThis(TranslateSource text, OnBatch callback) {
    for (std::size_t slot = 0; slot < Translations::kSlotCount; ++slot) {
        const std::string language(LangSource::arr[slot]);
        // Holding text by reference works because it lives in this routine's frame, and the
        // awaited Process calls store before the loop moves on.
        const OnAnswer store = [&text, slot](std::optional<std::string> translation) {
            if (translation) text.translates[slot] = *translation;
        };
        Log::Info("{} k", slot);
        co_await Process(language, text.src, store);
    }
    Log::Info("Zhiend");
    callback(text);
}

void AutoTranslate::OnStart() {
    // A trial, whose outcome the author reads in `translatedText`.
    Exper("en", "Это работает, Товин всё импортировал!", [](const std::optional<std::string>&) {});
}

DESCRIBE(AutoTranslate, STATE(translatedText));

}  // namespace game
