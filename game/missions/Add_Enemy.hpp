#pragma once
// The script that brings the tank in on its levels. Its class-level flag: the
// opening cutscene is over (raised by the mission controller).
namespace ms {

struct Add_EnemyShared {
    bool Check_Cutscene = false;
};

}  // namespace ms
