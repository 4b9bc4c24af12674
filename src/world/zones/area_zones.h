#pragma once
// Zones that switch an area's objects on while the player's car is in it, so that only what is near is drawn, and set
// how far the drive cameras see.

#include "engine/render/mesh_renderer.h"
#include "world/drive_cameras.h"

namespace kb {

/// The airport: shown while the car is there, with a longer view.
class AirportCollider : public Component {
public:
    Ref<Object> Airport;
    DriveCameras cameras;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The city: shown while the car is there, with a short view among its buildings.
class CityCollider : public Component {
public:
    Ref<Object> City;
    DriveCameras cameras;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The riverside, from which the airport is seen across the water.
class RiverCollider : public Component {
public:
    Ref<Object> Riverside, Airport;
    DriveCameras cameras;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The beach, and the open sea in its place while the car is away.
class BeachChk : public Component {
public:
    Ref<Object> BeachSet, BeachSet2, Sea;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Shows one group while the player's car is inside.
class AreaCollider : public Component {
public:
    Ref<Object> group;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

class SchoolCollider : public AreaCollider {};
class TrainCollider : public AreaCollider {};
class WaterCollider : public AreaCollider {};

/// The navigator's markers along the river.
class RiverNaviChk : public Component {
public:
    List<Ref<Object>> RiverNavi;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The park; where `Colchk` is 1, leaving it hands the sky to the day and night.
class ParkCollider : public Component {
public:
    Ref<Object> Park, DayNightSystem, citysun;
    int Colchk = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The ring road against the city: its own cars and things instead of the city's, and the crossing sets moved over.
class RingRoadCollider : public Component {
public:
    Ref<Object> RingRoadCars, RingRoadObjects, RingRoad_UPObjects, CityCars, windturben, CrossOnOffSet, Cross4x3_Empty;
    Ref<Object> Cross4Set, Cross3Set, Cross2Set;
    Ref<Object> Cross4Set_1, Cross3Set_1, Cross2Set_1;  ///< Where they go on the ring road,
    Ref<Object> Cross4Set_2, Cross3Set_2, Cross2Set_2;  ///< and in the city.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void ringRoad(bool on);
};

/// Opens a way once, for good: the player's car alone.
class WayOnOff : public Component {
public:
    Ref<Object> WayOn, WayOff;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows a way while the player's car alone is inside.
class WayOnOff2 : public Component {
public:
    Ref<Object> WayOnOff;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The garage, for whatever comes in: traffic too.
class GarageOnOff : public Component {
public:
    Ref<Object> Garage;

private:
    void onTriggerEnter(Collider& /*other*/) override { Garage->setActive(true); }
    void onTriggerExit(Collider& /*other*/) override { Garage->setActive(false); }
};

/// Hides a sign overhead while the player's car passes under it.
class endcitycollider : public Component {
public:
    Ref<MeshRenderer> UpC;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Where the day and night begin and end: the sky, the sea and how far the drive cameras see.
class DayNightZone : public Component {
public:
    Ref<Object> DayNightSystem, citysun, Seaoff;
    int SaveData = 0;  ///< The car index.

protected:
    void setSky(bool dayAndNight, float farClip);
};

class DayNightSW : public DayNightZone {
private:
    void onTriggerEnter(Collider& other) override;
};

class DayNightOut : public DayNightZone {
private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
