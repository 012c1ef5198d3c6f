#pragma once
// The humanoid mech, in pieces so that the transforming poses can combine its
// upper body with vehicle parts. Angles in degrees.
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/robot_style.hpp"

namespace ms::models {

struct RobotPose {
    float thigh = 0;       // legs swing forward
    float knee = 0;        // shins bend back
    float stance = 3;      // legs spread outward
    float armSpread = 12;  // arms out to the sides
    float armPitch = 0;    // arms swing forward
    float elbow = 15;      // forearms bend forward
    float gunElbow = 80;   // the blaster arm's forearm
    float lean = 0;        // the upper body tips forward
};

// Height of the hip line above the ground for the pose (feet flat on the ground).
float RobotHipHeight(const RobotStyle& style, const RobotPose& pose);

// Pelvis, torso, arms and head; the origin is the middle of the hip line.
void RobotUpperBody(MeshBuilder& b, const RobotStyle& style, const RobotPose& pose);
// Both legs hanging from the hip line at the origin.
void RobotLegs(MeshBuilder& b, const RobotStyle& style, const RobotPose& pose);
// The whole robot standing on the ground at the origin.
void Robot(MeshBuilder& b, const RobotStyle& style, const RobotPose& pose);

}  // namespace ms::models
