#pragma once

namespace brakkon {

class MinigunDroneController;
class Object;
class RadiationDroneController;
class ScavengerDroneController;

// Each adds one drone below `parent`, switched off.
MinigunDroneController& BuildMinigunDrone(Object& parent);
RadiationDroneController& BuildRadiationDrone(Object& parent);
ScavengerDroneController& BuildScavengerDrone(Object& parent);

}  // namespace brakkon
