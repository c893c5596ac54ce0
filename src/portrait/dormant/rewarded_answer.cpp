/*
 * Matches the answer's id first, then hands the ads a reward callback or sets the menu's ad flag
 * and leaves.
 */
#include "portrait/dormant/rewarded_answer.h"

#include "ads/ads.h"
#include "app/global.h"
#include "portrait/tiles_game.h"
#include "runtime/engine.h"

namespace portrait {

bool answer_rewarded_question(const runtime::DialogAnswer& answer, int asked, const oBackContinue* choice) {
    if (answer.id != asked) return false;
    if (answer.yes) {
        // The continues are looked up when the reward comes, since one held from now could be gone
        // by then.
        ads::show_rewarded_now([] {
            for (runtime::Object* object : runtime::world().ofType(typeid(oBackContinue))) {
                if (!object->isDestroyed()) static_cast<oBackContinue*>(object)->revive();
            }
        });
        return true;
    }
    // A null choice counts as no interstitial shown.
    app::global.backFromGame_ShowAd = !(choice && choice->this_creation_showed_interstitial);
    oGame_Portrait::backToMenu();
    return true;
}

}  // namespace portrait
