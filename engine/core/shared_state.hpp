#pragma once
// Per-run shared state: the "class-level" fields of the game's classes. Each
// owner declares a plain struct with its program-start values; a new Game
// starts with fresh copies and scene loads keep them.
//
//   struct GameHandlerShared { int NOK = 0; bool PlayerDead = false; };
//   game.Shared<GameHandlerShared>().NOK += 1;
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ms {

class SharedState {
public:
    template <class T>
    T& Get() {
        auto& slot = slots_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace ms
