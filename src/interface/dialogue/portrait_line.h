#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One answer to a question.
struct QustionAnswer {
    StringToString text;
    bool rightAnswer = false;
};

/// One line of a conversation with portraits: `{who: pibbo, say: KEY}`.
struct PortretDialogPart {
    engine::Picture portret;
    bool rightSide = false;
    /// Turns the hero towards `rotateTarget`.
    bool forceRotate = false;
    engine::Ref<engine::GameObject> rotateTarget;
    Translations translatesName;
    Translations translatesReplica;
    std::string name_eng;
    std::string name_rus;
    /// What is said.
    std::string replica_eng;
    std::string replica_rus;
    bool isQuestion = false;
    std::vector<QustionAnswer> answers;

    const std::string& Speaker() const { return speaker; }
    /// Takes the picture `portraits/WHO` and the name `speaker.WHO`. "hero" is whichever one the player leads.
    void SetSpeaker(const std::string& who);
    /// This line as it is to be shown now, when it is known who the hero is.
    PortretDialogPart Cast() const;

    engine::Phrase Replica() const { return translatesReplica.Source(); }
    void SetReplica(const engine::Phrase& phrase);

private:
    std::string speaker;
};

/// A conversation's panel, with a place for the speaker on either side.
class PortraitPanel : public engine::Component {
public:
    engine::Ref<engine::Image> leftHeroIcon;
    engine::Ref<engine::Text> leftHeroName;
    engine::Ref<engine::Text> leftHeroReplica;
    engine::Ref<engine::Image> rightHeroIcon;
    engine::Ref<engine::Text> rightHeroName;
    engine::Ref<engine::Text> rightHeroReplica;
    engine::Ref<engine::GameObject> dialogPanel;
    engine::Ref<engine::GameObject> leftSide;
    engine::Ref<engine::GameObject> rightSide;

    /// The line on screen, and those after it.
    std::vector<PortretDialogPart> dialogParts;

    /// Hides the right side and shows the left one, or else the other way round.
    void HideSide(bool right);

protected:
    /// Queues the lines and shows the panel.
    void Open(const std::vector<PortretDialogPart>& lines);
    void ShowLine(const PortretDialogPart& line, const std::string& name, const std::string& replica);
    void DropLine();
    void HidePanel();
};

}  // namespace game
