#pragma once
// A behaviour that writes every hook it receives into a shared journal, so a
// test can check which hooks ran and in what order.
#include <string>
#include <vector>

#include "engine/core/game.hpp"

namespace ms::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
    Journal* journal = nullptr;
    std::string label = "R";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnPointerDown() override { Note("OnPointerDown"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

inline Recorder& AddRecorder(GameObject& o, Journal& journal, std::string label) {
    return o.AddComponent<Recorder>(&journal, std::move(label));
}

constexpr double kFrame = 1.0 / 60.0;

// The journal without the physics-step lines, for tests about the other hooks.
inline Journal WithoutFixed(const Journal& j) {
    Journal out;
    for (auto& line : j)
        if (line.find("FixedUpdate") == std::string::npos) out.push_back(line);
    return out;
}

inline void RunFrames(Game& game, int n, double step = kFrame) {
    for (int i = 0; i < n; ++i) game.Frame(step);
}

}  // namespace ms::testing
