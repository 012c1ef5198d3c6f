#pragma once
// A game with a 1280x720 screen, one canvas at reference scale, a counter that
// buttons add to, and an input router; pointers are fed as the window would.
#include <gtest/gtest.h>

#include <string>

#include "game/frontend/DemoCounter.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_router.hpp"
#include "engine/ui/button.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ms::input_test {

constexpr double kFrame = 1.0 / 60.0;

class RouterTest : public ::testing::Test {
protected:
    RouterTest() : router_(game_) {
        game_.log().SetEcho(false);
        counter_ = &game_.CreateObject("Counter").AddComponent<DemoCounter>();
        canvas_ = &ui_test::MakeCanvas(game_, "Canvas");
    }

    // A button whose click adds `amount` to the counter.
    Button& AddButton(const std::string& name, const ui_test::Rect& rect, int amount, GameObject* parent = nullptr) {
        GameObject& o = ui_test::MakeElement(game_, name, parent ? *parent : *canvas_, rect);
        auto& button = o.AddComponent<Button>();
        button.onClick.push_back(ClickBinding{&counter_->gameObject(), "DemoCounter", "Add", Value(amount)});
        return button;
    }

    void Down(float x, float y, int id = 1, int button = 0) { Send(PointerEvent::Phase::Down, x, y, id, button); }
    void Move(float x, float y, int id = 1) { Send(PointerEvent::Phase::Move, x, y, id, 0); }
    void Up(float x, float y, int id = 1, int button = 0) { Send(PointerEvent::Phase::Up, x, y, id, button); }
    void Tap(float x, float y, int id = 1) {
        Down(x, y, id);
        Up(x, y, id);
    }
    // One frame as the window loop runs it: the router first, then the game.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            router_.BeginFrame(static_cast<float>(kFrame));
            game_.Frame(kFrame);
        }
    }
    Input& input() { return game_.input(); }

    Game game_;
    InputRouter router_;
    DemoCounter* counter_ = nullptr;
    GameObject* canvas_ = nullptr;

private:
    void Send(PointerEvent::Phase phase, float x, float y, int id, int button) {
        PointerEvent e;
        e.id = id;
        e.x = x;
        e.y = y;
        e.phase = phase;
        e.button = button;
        router_.Pointer(e);
    }
};

}  // namespace ms::input_test
