/*
 * Prepares the lines of portrait conversations and draws them on a panel with two sides. Content
 * fills a line through SetSpeaker and SetReplica; Open then casts each line for the chosen hero
 * and queues it. Derived panels decide when to show the front line with ShowLine and when to drop
 * it.
 */
#include "interface/dialogue/portrait_line.h"

#include <array>

#include "engine/ui.h"
#include "hero/char_handler.h"

namespace game {
using namespace engine;

namespace {

constexpr std::string_view kChosenHero = "hero";
/// In the order of `CharChoice::Char`.
constexpr std::array kHeroes{"zorun", "sivi", "dovan"};

}  // namespace

void PortretDialogPart::SetSpeaker(const std::string& who) {
    speaker = who;
    // Which hero is played is left open here, so picture and name stay unset until Cast.
    if (who == kChosenHero) return;

    portret = Picture::FromContent(Node::Scalar("portraits/" + who));
    const Phrase name = Phrase::FromContent(Node::Scalar("speaker." + who));
    translatesName = Translations(name);
    name_eng = name.In(LangSource::kEnglish);
    name_rus = name.In(LangSource::kRussian);
}

PortretDialogPart PortretDialogPart::Cast() const {
    PortretDialogPart line = *this;
    // A choice of 1 makes the speaker "sivi", with that picture and name. Only the copy changes,
    // so the stored line still says "hero" and can be cast again after another choice. `at` throws
    // for a choice outside the list, so a new hero needs an entry there.
    if (speaker == kChosenHero) line.SetSpeaker(kHeroes.at(static_cast<std::size_t>(CharChoice::GetChar())));
    return line;
}

void PortretDialogPart::SetReplica(const Phrase& phrase) {
    translatesReplica = Translations(phrase);
    replica_eng = phrase.In(LangSource::kEnglish);
    replica_rus = phrase.In(LangSource::kRussian);
}

void PortraitPanel::HideSide(bool right) {
    rightSide->SetActive(!right);
    leftSide->SetActive(right);
}

void PortraitPanel::Open(const std::vector<PortretDialogPart>& lines) {
    // The lines go behind any that are still queued.
    for (const PortretDialogPart& line : lines) dialogParts.push_back(line.Cast());
    dialogPanel->SetActive(true);
}

void PortraitPanel::ShowLine(const PortretDialogPart& line, const std::string& name, const std::string& replica) {
    // HideSide takes the side to hide, hence the negation: a line on the right passes false, which
    // hides the left.
    HideSide(!line.rightSide);
    const Ref<Image> icon = line.rightSide ? rightHeroIcon : leftHeroIcon;
    icon->picture = line.portret;
    // A line without a picture makes the icon transparent, in place of an empty image.
    icon->SetAlpha(line.portret ? 1 : 0);
    (line.rightSide ? rightHeroName : leftHeroName)->text = name;
    (line.rightSide ? rightHeroReplica : leftHeroReplica)->text = replica;
}

void PortraitPanel::DropLine() {
    // An event raised just before may have closed the panel and emptied the queue, and erasing
    // from an empty vector is undefined.
    if (!dialogParts.empty()) dialogParts.erase(dialogParts.begin());
}

void PortraitPanel::HidePanel() {
    dialogParts.clear();
    for (const Ref<GameObject>& part : {dialogPanel, leftSide, rightSide}) part->SetActive(false);
}

DESCRIBE(QustionAnswer, FIELDS(text, rightAnswer));
DESCRIBE(PortretDialogPart, FIELDS(portret, rightSide, forceRotate, rotateTarget, isQuestion, answers),
         PROPERTY(who, Speaker, SetSpeaker), PROPERTY(say, Replica, SetReplica));
DESCRIBE(PortraitPanel,
         FIELDS(leftHeroIcon, leftHeroName, leftHeroReplica, rightHeroIcon, rightHeroName, rightHeroReplica,
                dialogPanel, leftSide, rightSide),
         STATE(dialogParts), METHODS(HideSide));

}  // namespace game
