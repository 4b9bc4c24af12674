#pragma once

#include <functional>
#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace kb {

/// Names the parts that the labels point at, whenever its vehicle comes on show.
class BillBoardEngine : public Component {
public:
    List<Ref<Object>> billBoardTfs;  ///< Each part's name, less "Billboard_", is its label's.

private:
    void onEnable() override;
};

/// One label: a tag that fades in as it slides down onto its point, and out as it slides back up.
class BillBoardItem : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> uiText;
    Ref<Object> rearrangeTransform;  ///< The part that slides; the first child unless set.
    Ref<Object> cacheTransform;      ///< Its own unless set.
    float locaPositonY = 60;         ///< Units above its point while it is hidden.
    float delayRange = 0.1f;         ///< seconds; each label waits a random share of it
    float duration = 0.1f;           ///< seconds
    /// The stem from the point up to the tag, which is `tag`; both are under `rearrangeTransform`.
    Ref<UiRect> stem, tag;
    float stemLength = 34;  ///< Units, without a lift.
    Vec2 tagSize{150, 34};  ///< Units

    void TweenAnim(bool forward);
    /// At that point of the label layer, in units from its bottom left.
    void SetPosition(float x, float y, float z);
    /// Raises the tag that much higher over its point, on a longer stem.
    void Lift(float units);

private:
    void onStart() override;
    void findParts();
};

/// The layer of the labels, on a canvas. It makes one label for each part named to it, and keeps each over its part
/// while they are shown.
class BillBoard : public Component {
public:
    /// Makes a copy of the label template under the layer.
    std::function<BillBoardItem&(Object& layer)> itemObject;

    void SetBillBoardTarget(std::span<const Ref<Object>> targets);
    void ShowBillBoard(bool show);
    void SetPosition();

    /// The term of a part's label: its name without "Billboard_", among the parts' names.
    static std::string labelTerm(std::string_view partName);
    int count() const { return count_; }
    bool shown() const { return showBillBoard; }

private:
    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

    /// Lifts tags off the ones below them, keeping each at its height while it fits.
    void spread(std::span<const Vec2> points);

    Ref<Object> cacheTransform;
    List<Ref<Object>> targetTfs;
    List<Ref<BillBoardItem>> billBoardItems;
    std::vector<int> lifts_;  ///< Steps up of each tag.
    int count_ = 0;
    bool showBillBoard = false;
};

}  // namespace kb
