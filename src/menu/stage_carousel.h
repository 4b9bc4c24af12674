#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"

namespace kb {

/// The row of the course's stages. It snaps the nearest to the middle and enlarges it; a press on that one, if it is
/// open, closes the row.
class ScrollRectSnap_CS : public Component {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> FullScroll;  ///< The whole of it.
    Ref<Object> FadeInEnd;   ///< Darkens the screen while it closes.
    Ref<Object> FadeOut;     ///< Clears it again afterwards.
    List<Ref<Object>> Lock;  ///< By stage.
    Ref<UiRect> panel;       ///< The row that moves.
    List<Ref<UiRect>> bttn;  ///< By stage.
    Ref<UiRect> center;

    int centred() const { return minButtonNum; }
    bool isOpen(int stage) const;

    void buttonclick(int butnum);
    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }
    /// Fades out and closes, whichever stage is in the middle.
    void close();

private:
    void onStart() override;
    void onFrame() override;
    void scrollTo(int stage);
    void LerpToBttn(int stage, float share);
    Routine LerpToBttn2(int butnum);
    void ScrollOff();

    float bttnDistance = 0;  ///< Units from one stage to the next.
    int minButtonNum = 0;    ///< The stage nearest the middle.
    bool dragging = false;
    bool buttclickchk = false;  ///< It is scrolling to a chosen stage.
};

}  // namespace kb
