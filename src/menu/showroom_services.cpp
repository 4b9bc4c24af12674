#include "menu/showroom_services.h"

namespace kb {

void MouseLock::Lock(float /*duration*/) {
    SetDeactive();
    cancelTimedCall("SetActive");
    callAfter("SetActive", kLockTime, &MouseLock::SetActive);
}

void SoundManager::play(const SharedClip& clip) {
    audioSource->clip = clip;
    audioSource->play();
}

}  // namespace kb
