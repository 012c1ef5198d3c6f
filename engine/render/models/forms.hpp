#pragma once
// The robots' vehicle forms, shared with the transforming poses.
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/robot_style.hpp"
#include "engine/render/models/vehicle_parts.hpp"

namespace ms::models {

CarShape RobotCarShape(const RobotStyle& style);
void RobotCar(MeshBuilder& b, const RobotStyle& style);
void RobotTank(MeshBuilder& b, const RobotStyle& style);
void RobotBike(MeshBuilder& b, const RobotStyle& style);
void RobotUfo(MeshBuilder& b, const RobotStyle& style);
void RobotDrone(MeshBuilder& b, const RobotStyle& style);

}  // namespace ms::models
