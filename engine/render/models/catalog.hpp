#pragma once
// Each family of models adds its named meshes to the library's table.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/model_library.hpp"

namespace ms::models {

using ModelTable = std::vector<std::pair<std::string, MeshData>>;

void AddPrimitiveModels(ModelTable& table);
void AddRobotModels(ModelTable& table);      // robot_N
void AddFormModels(ModelTable& table);       // car_N, tank_N, bike_N, ufo_N, drone_N
void AddBeastModels(ModelTable& table);      // beast_N
void AddCreatureModels(ModelTable& table);   // dino_N, spider_N, heli_N, ball_N
void AddTransformModels(ModelTable& table);  // transform_FORM_N
void AddEnemyModels(ModelTable& table);
void AddBuildingModels(ModelTable& table);
void AddStreetModels(ModelTable& table);
void AddTrafficModels(ModelTable& table);
void AddPickupModels(ModelTable& table);

}  // namespace ms::models
