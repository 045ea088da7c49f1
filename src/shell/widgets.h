#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/vocabulary.h"

// What every screen does with its labels, sprites and buttons. Each throws when the node lacks the component.

namespace tamsel {

void setText(Node& label, std::string text);
void setSprite(Node& sprite, int id);
Button& buttonOf(Node& node);

/// None unless the whole text is a decimal number.
std::optional<int> parseInt(std::string_view text);
/// The same, for a text that must be one.
int toInt(std::string_view text);
/// The number that a button carries as its message.
int buttonNumber(Node& button);

/// The chapter and the place in it, as the player counts them: level 10 is "2 - 3".
std::string levelNumber(int levelId);

/// The level's sprite in "sheets/levels", where the four chapters' emblems come first.
constexpr int levelEmblem(int levelId) { return 4 + levelId; }

/// Fills a reward's popup with its picture, name and description.
void showReward(Node& popup, int rewardId);

/// The sound of a button.
void playButtonSound();

/// Plays the skeleton's "open", then loops its "idle".
void playOpening(Skeleton& skeleton);

/// Keeps the label on its node showing a named row of "ctext/cinema" in the current language.
class LocalizedLabel final : public Component {
public:
    std::string row;

    void fields(Fields& field) override;
    void start() override { step(); }
    void step() override;

private:
    std::optional<int> m_language;
};

}  // namespace tamsel
