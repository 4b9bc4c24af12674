#pragma once
// The world is too large to hold at once. Each region is a template; crossing a boundary halts the drive, destroys the
// region left behind and frees what it used, and a button on the wait panel brings in the next.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/scene.h"

namespace kb {

/// The templates of the regions.
namespace regions {
inline constexpr std::string_view kCity = "CityOnOff";
}  // namespace regions

/// Shows and hides the wait panel, with one of its buttons, and halts or resumes the drive with it.
class RegionBoundary : public Component {
public:
    Ref<Object> CityOff;  ///< The city side's own objects, active while the city is the region in memory.
    Ref<Object> CityOnOff;
    Ref<Object> Panel_Person;

    /// Between showing its panel and the press of a button. Boundaries may share a button; only the one that showed
    /// the panel answers it, and only once.
    bool waiting() const { return waiting_; }

protected:
    /// The on-foot HUD's panel while that is up, else the driving HUD's.
    Object& panel() const;
    void pause(std::string_view button);
    void resume(std::string_view button) { resume(panel(), button); }
    void resume(Object& panel, std::string_view button);
    /// Destroys a region's copy; what only it used is freed before the next is brought in.
    void unload(const Ref<Object>& region);
    void unloadCity();
    /// In the next frame, once what was destroyed has gone: a copy of the template, kept in `into`; then the panel
    /// goes and the drive goes on.
    void bringIn(std::string_view templateName, Ref<Object>& into, std::function<void()> thenResume);

private:
    void onFrame() override;

    struct Arrival {
        std::string templateName;
        Ref<Object>* into;
        std::function<void()> thenResume;
    };
    std::optional<Arrival> arriving_;
    bool waiting_ = false;
};

/// The boundary between the city and the mountain, in summer or in winter.
class CrossOnOff2 : public RegionBoundary {
public:
    Ref<Object> Mountain;
    Ref<Object> sea, sea2;
    int SaveData = 0;  ///< The car index, read when the winter set is brought in.

    void CityOn();
    void SummerM();
    void WinterM();

private:
    void onTriggerExit(Collider& other) override;
};

/// The boundary between the city and the highway.
class CrossOnOff_CityWay : public RegionBoundary {
public:
    Ref<Object> Mountain;  ///< The highway's copy.

    void CityOn();
    void CityHighWay();

private:
    void onTriggerExit(Collider& other) override;
};

/// The boundary between the city and the course's grounds. The city stays until the button is pressed.
class GinungMapOnOff : public RegionBoundary {
public:
    Ref<Object> GinungOnOff;

    void GinungOn();
    void CityOn();

private:
    void onTriggerExit(Collider& other) override;
};

/// Brings the city side's objects back as the car comes into town.
class CrossOnOff3 : public Component {
public:
    Ref<Object> CityOff;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Brings the city in at the start.
class CityOnOff_Chk : public Component {
public:
    Ref<Object> CityOnOff;

private:
    void onCreate() override;
};

/// Brings in the set that the car is loaded from, where this stands.
class CarLoading : public Component {
public:
    Ref<Object> CityOnOff;

private:
    void onCreate() override;
};

}  // namespace kb
