#pragma once
// The named axes and buttons the game reads ("Horizontal", "Vertical",
// "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1", "Jump", "Pointer" (the
// mouse's left button or any finger down, on a control or not), keys such as
// "E" or "Return"). Devices, on-screen controls and scripts feed it; the
// frame loop calls BeginFrame so "down" and "up" last exactly one frame.
#include <string>
#include <string_view>
#include <unordered_map>

namespace ms {

class Input {
public:
    float GetAxis(std::string_view axis) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonDown(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    // Keys and buttons share one namespace of names.
    bool GetKey(std::string_view key) const { return GetButton(key); }
    bool GetKeyDown(std::string_view key) const { return GetButtonDown(key); }
    bool GetKeyUp(std::string_view key) const { return GetButtonUp(key); }

    void SetAxis(std::string_view axis, float value);
    void SetButton(std::string_view button, bool held);

    void BeginFrame();

private:
    struct ButtonState {
        bool held = false;
        bool down = false, up = false;  // edges seen by this frame
        bool pressPending = false, releasePending = false;  // edges for the next frame
    };
    std::unordered_map<std::string, float> axes_;
    std::unordered_map<std::string, ButtonState> buttons_;
};

}  // namespace ms
