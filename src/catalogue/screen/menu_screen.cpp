/*
 * Runs the menu screen around one Menu that its objects share. create() builds those objects and
 * the tabs, then opens the saved list. In step() the pointer feeds the swipe, and the swipe moves
 * the rows and the strip; endStep() takes the release, slows the fling and lets both settle.
 * Between them an alarm marks the finger's place every few frames, and a release measures its
 * fling from the last mark.
 */
#include "catalogue/screen/menu_screen.h"

#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "ads/ads.h"
#include "ads/global.h"
#include "app/palette.h"
#include "app/storage/progress.h"
#include "app/storage/settings.h"
#include "app/text/translation.h"
#include "catalogue/global.h"
#include "catalogue/list/scroller.h"
#include "catalogue/screen/menu_ads.h"
#include "catalogue/start/launcher.h"
#include "catalogue/tabs/category_tab.h"
#include "catalogue/tabs/import_tab.h"
#include "catalogue/top_bar/buttons.h"
#include "catalogue/top_bar/language_picker.h"
#include "catalogue/top_bar/search_bar.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

using runtime::input;
using runtime::Key;

/// The system restores its own orientation first.
constexpr int framesUntilUnlock = 2;

// The band between the header and the list, present with the imported songs, counts as top bar, so
// a touch there drags nothing. With settingsHeight 100, headerHeight 250 and the list's top at
// 350, a touch at 180 falls on the tabs, one at 300 on the top bar and one at 350 on the list.
TouchZone zoneAt(double y, double listTop) {
    if (y >= listTop) return touchZoneList;
    return y >= settingsHeight && y < headerHeight ? touchZoneTabs : touchZoneTopBar;
}

void takeDeveloperKeys() {
    if (input().keyPressed(Key::A)) ads::set_new_ad_time();
    if (input().keyPressed(Key::B)) ads::get_new_ad_time();
    if (input().keyPressed(Key::R)) app::flip_windows_orientation();
    if (input().keyPressed(Key::S)) app::global.startFinalSpeed = !app::global.startFinalSpeed;
    if (input().keyPressed(Key::Digit9)) app::deleteAllAcheivements_zub();
}

bool consentIsPending() {
    return ads::global.openConsentForm ||
           (runtime::find<ads::oAdsMaker>() && !ads::global.after_consent_stage);
}

/// A machine without a sound device is told so once, in the menu, after the splash and after the
/// questions of a first start: the consent and the choice of a language.
void tellOfMissingSound() {
    constexpr std::string_view toldKey = "no_sound_told";
    bool& settled = global.soundNoticeSettled;
    // A pending consent only postpones the notice, because the flag is not yet set. Once it is
    // set, later steps stop here without reading the settings.
    if (settled || consentIsPending()) return;
    settled = true;
    // Leaves no mark in the settings, so a machine that loses its sound device later is still told
    // at a later start.
    if (runtime::loudspeaker().works()) return;

    app::Settings settings;
    if (settings.number(app::playerSection, toldKey) != 0) return;
    settings.setNumber(app::playerSection, toldKey, 1);
    runtime::dialogs().alert(app::getTranslation("*no_sound_card"));
}

}  // namespace

void setUpMenuScreen() {
    forgetLastGame();
    // Menu::takesInput() refuses everything while this is set.
    app::global.exitingMode = false;
    app::orientation_fix_on_current_state(false);
    app::getDeviceResolution();
    app::set_menu_camera_wrap();
    runtime::display().allowPowerSaving(true);
    runtime::stage().background = runtime::colour::white;
    runtime::create<oMenu_Landscape>(layer::menuBlock);
}

void oMenu_Landscape::create() {
    createSonsOf_oMenu();
    createCategories();
    menu.open();
    // Starts the chain of marks; from then on markFling sets the alarm itself.
    listFlingMark.set(1);
}

void oMenu_Landscape::createSonsOf_oMenu() {
    runtime::create<MenuAds>(layer::menuBlock);
    runtime::create<Launcher>(layer::menuBlock, menu);
    runtime::create<oLanguage>(layer::languageList, menu);
    runtime::create<oShare>(layer::onMenuBlock, menu);
    runtime::create<oPractice>(layer::onMenuBlock, menu);
    runtime::create<oSearchSong>(layer::onMenuBlock, menu);
    runtime::create<oLikedSongs>(layer::onMenuBlock, menu);
    runtime::create<oScroller>(layer::onMenuBlock, menu);
}

void oMenu_Landscape::createCategories() {
    // The tab's number is its index in the categories, the same number that newCategorySelection
    // looks up and the strip glides to.
    for (int tab = 0; const Category& category : global.structCategories.categories)
        runtime::create<itemCategories>(layer::composers, menu, tab++, category);
    runtime::create<oitem_external_Category>(layer::externalCategory, menu);
}

void oMenu_Landscape::step() {
    // With the search bar open the same letters are text being typed.
    if (runtime::isDesktop() && !menu.searchIsOpen()) takeDeveloperKeys();
    app::set_menu_camera_wrap();
    // Repeated in each step because the window can change under an open row, as when a banner
    // loads and covers the bottom.
    menu.rows.fitExpansion(menu.listWindow());
    // Set anew in each paused step, so it runs out two frames after the app is back in front.
    // Nothing moves meanwhile.
    if (input().appPaused()) return backInFront_.set(framesUntilUnlock);
    if (!menu.takesInput()) return;
    tellOfMissingSound();

    // Must precede the moves below, which apply the travel that it measures in this step.
    followPointer();
    menu.rows.moveBy(menu.swipe.listMove());
    menu.strip.moveBy(menu.swipe.tabsMove());
}

void oMenu_Landscape::followPointer() {
    const runtime::Finger& pointer = input().pointer();
    if (pointer.pressed) menu.swipe.begin(pointer.gui, zoneAt(pointer.gui.y, menu.listWindow().top));
    // Under the import panel the finger is not followed, so the touch never becomes a swipe and
    // the list stays put.
    if (pointer.held && menu.swipe.isTouching() && !menu.importPanelIsOpen) menu.swipe.follow(pointer.gui);
}

// The release is taken only now, so that in their steps the objects can still tell a swipe from a tap.
void oMenu_Landscape::endStep() {
    const runtime::Finger& pointer = input().pointer();
    if (menu.swipe.isTouching() && !pointer.held) menu.swipe.release(pointer.gui);
    // This and the release come before the test for a modal, so a touch that ends under one is not
    // left hanging and its fling still dies away.
    menu.swipe.slowDown();
    if (!menu.takesInput()) return;
    settleList();
    settleStrip();
}

void oMenu_Landscape::settleList() {
    const double fling = menu.swipe.fling();
    // A positive fling moves the list down, so its top is the end to watch; otherwise it is the
    // bottom. At rest the second test may hold too, and stopping a fling of 0 changes nothing.
    const bool isPastEnd = fling > 0 ? menu.rows.top() > headerHeight : menu.rows.bottom() < app::global.hh;
    if (isPastEnd || menu.importPanelIsOpen) menu.swipe.stopFling();
    // Only without a dragging finger, which may therefore pull the list beyond its ends; the rows
    // are brought back after it lets go.
    if (!menu.swipe.isSwiping()) menu.rows.snapFirstLastItems(menu.listWindow());
}

void oMenu_Landscape::settleStrip() {
    bool& placedWell = app::global.categoryPlacedWell;
    if (menu.swipe.isSwiping()) {
        // A swipe, even one of the list, calls off a glide to the chosen tab that is still under
        // way, so the strip does not pull against the finger.
        placedWell = true;
    } else if (!placedWell && isTabShown()) {
        // The answer of glideTo decides whether the glide goes on in the next step.
        placedWell = menu.strip.glideTo(app::global.category, app::logicalScreen());
    } else {
        menu.strip.glideInside(app::logicalScreen());
    }
}

void oMenu_Landscape::markFling() {
    menu.swipe.mark(input().pointer().gui);
    listFlingMark.set(Swipe::framesBetweenMarks);
}

void oMenu_Landscape::draw(runtime::Canvas& canvas) {
    // Reaches down to the list's top, so it also backs the extra band above the imported songs.
    canvas.rectangle({0, 0, app::global.ww, menu.listWindow().top}, {app::bckColor});
}

void oMenu_Landscape::drawEnd(runtime::Canvas& canvas) {
    if (!ads::global.allowServerUpdates) return;
    constexpr runtime::Rect room = runtime::Rect::around({960, 50}, {600, 60});
    drawLabel(canvas, room,
              fmt::format("local={}, server={}", global.local_version(), global.server_version()), {});
}

}  // namespace catalogue
