// The kit typewriter (UTF-8 aware, in game time) and the dialogue events that feed it.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "kit/character/dialogue_event.hpp"
#include "kit/character/kit_typewriter.hpp"
#include "kit/character/dialogue_lines.hpp"
#include "kit/character/utf8_text.hpp"
#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

TEST(Utf8Text, CountsAndCutsByCharacters) {
    struct Case {
        const char* text;
        std::size_t characters;
        std::size_t length;
        const char* prefix;
    };
    // Lengths count characters, not bytes: "世界!" is 3 characters in 7 bytes, and the emoji's 4
    // bytes count as one. Asking for 9 characters of "ab" gives the whole text, and empty text
    // stays empty.
    const Case cases[] = {
        {"Hello", 3, 5, "Hel"},
        {"Héllo", 2, 5, "Hé"},
        {"世界!", 1, 3, "世"},
        {"a😀b", 2, 3, "a😀"},
        {"ab", 9, 2, "ab"},
        {"", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.length);
        EXPECT_EQ(Utf8Prefix(c.text, c.characters), c.prefix);
    }
}

// A text and its typewriter on one object. The pointers refer to components owned by the game in
// t, so they are good only while the rig lives.
struct TypewriterRig {
    TestGame t;
    Text* text = nullptr;
    KitTypewriter* typewriter = nullptr;
    TypewriterRig() {
        GameObject& box = t.game().CreateObject("DialogueText");
        text = &box.AddComponent<Text>();
        typewriter = &box.AddComponent<KitTypewriter>();
        typewriter->charactersPerSecond = 10;
    }
};

TEST(KitTypewriter, TypesWholeCharactersInGameTimeUntilTheLineIsShown) {
    TypewriterRig rig;
    const std::string line = "Héllo, 世界!";  // 10 characters
    rig.typewriter->ShowText(line);
    EXPECT_EQ(rig.text->text, "");

    std::size_t shownBefore = 0;
    // At 60 frames a second this is a little more than the 1 s that 10 characters need, which
    // leaves room for rounding.
    for (int frame = 0; frame < 66; ++frame) {  // 1.1 s
        rig.t.Frames(1);
        const std::string& shown = rig.text->text;
        // Whatever is shown must be an exact beginning of the line.
        ASSERT_EQ(line.compare(0, shown.size(), shown), 0) << shown;
        // UTF-8 continuation bytes have the form 10xxxxxx, so the first byte not yet shown must
        // not match it. Showing "H" and half of "é" would leave 0xA9 next, and 0xA9 & 0xC0 is
        // 0x80. The length test comes first because nothing follows the full line.
        ASSERT_TRUE(shown.size() == line.size() || (static_cast<unsigned char>(line[shown.size()]) & 0xC0) != 0x80)
            << "cut inside a character after " << shown.size() << " bytes";
        ASSERT_GE(shown.size(), shownBefore);
        shownBefore = shown.size();
        // Frame 29 is the thirtieth, as the count starts at 0.
        if (frame == 29) {
            EXPECT_EQ(shown, "Héllo");  // 0.5 s at 10 characters per second
        }
    }
    EXPECT_EQ(rig.text->text, line);
    EXPECT_FALSE(rig.typewriter->typing());

    rig.t.game().time().timeScale = 0;  // paused: nothing more is typed
    rig.typewriter->ShowText("Next");
    // One real second would be enough for all of "Next" if the typewriter ran on real time.
    rig.t.Real(1);
    EXPECT_EQ(rig.text->text, "");
}

TEST(DialogueEvent, BeginsNextsAndFinishesItsLinesThroughTheTypewriter) {
    TypewriterRig rig;
    Game& game = rig.t.game();
    // Zero stands for no delay, not for no typing; the line still needs a frame to appear, hence
    // the Frames(1) after each step.
    rig.typewriter->charactersPerSecond = 0;  // at once
    GameObject& panel = game.CreateObject("Panel");
    panel.SetActive(false);
    GameObject& speakerObject = game.CreateObject("Sergeant");
    auto& said = speakerObject.AddComponent<DialogueLines>();
    said.speaker = "Sergeant";
    said.lines = {"Move out.", "Watch the bridge."};
    auto& event = game.CreateObject("Briefing").AddComponent<DialogueEvent>();
    event.dialogue = &said;  // no lines of its own: it speaks the sergeant's
    event.typewriter = rig.typewriter->gameObject();
    event.panel = &panel;

    rig.t.Call("Briefing", "DialogueEvent.Begin");
    rig.t.Frames(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(rig.text->text, "Move out.");
    rig.t.Call("Briefing", "DialogueEvent.Next");
    rig.t.Frames(1);
    EXPECT_EQ(rig.text->text, "Watch the bridge.");
    EXPECT_FALSE(event.finished);
    // The second line was the last, so this call finishes the event and closes the panel at once,
    // without waiting for a frame.
    rig.t.Call("Briefing", "DialogueEvent.Next");
    EXPECT_TRUE(event.finished);
    EXPECT_FALSE(panel.activeSelf());

    // The sergeant's lines are still attached, so this also shows that the event's own lines win
    // over them. Begin must clear "finished" for the event to run again.
    event.lines = {"Again."};
    event.Begin();
    EXPECT_FALSE(event.finished);
    rig.t.Frames(1);
    EXPECT_EQ(rig.text->text, "Again.");
    // Ends the event from its first line, without going through Next.
    event.Finish();
    EXPECT_TRUE(rig.t.GetField("Briefing", "DialogueEvent.finished").AsBool());
}

}  // namespace
}  // namespace ms::kit_test
