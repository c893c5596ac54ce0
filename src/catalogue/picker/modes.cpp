/*
 * Builds the modes that a song offers and decides what choosing one leads to: its game, an offer
 * of an easier mode, or a warning about sheet music. choose() and startsAtOnce() both rely on
 * isRefused(), which lets the picker know beforehand whether it should close. The message boxes
 * continue through callbacks that carry their own choice to the launcher.
 */
#include "catalogue/picker/modes.h"

#include "app/global.h"
#include "app/message_box.h"
#include "catalogue/global.h"
#include "catalogue/start/launcher.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

using app::acceptColour;
using app::declineColour;

/// A developer may always try the master level.
bool isRefused(const Mode& mode) {
    // A locked real piano is refused on every platform, a locked master level only away from the
    // desktop.
    return mode.isLocked && (mode.choice.onRealPiano || !runtime::isDesktop());
}

/// A button's script that starts the same song at an easier level. It keeps the song itself, because
/// the picker is gone by then.
auto startInstead(const GameChoice& refused, app::GameLevel level) {
    // The real-piano member is left out, so it takes its default instead of the refused choice's
    // value.
    return [choice = GameChoice{refused.song, level, refused.withSheet}] { launcher().start(choice); };
}

void offerPracticeInstead(const GameChoice& refused) {
    app::new_message_create({"master_not_available_title",
                             "master_not_available_title_body",
                             {{"btn_yes_practice", acceptColour, startInstead(refused, app::levelPractice)},
                              {"btn_no_return_menu", declineColour}}});
}

void offerWatchInstead(const GameChoice& refused) {
    app::new_message_create({"realP_not_available_title",
                             "realP_not_available_title_body",
                             {{"btn_answer_yes", acceptColour, startInstead(refused, app::levelWatch)},
                              {"btn_answer_no", declineColour}}});
}

void warnOfSheet(std::string titleKey, std::string bodyKey, const GameChoice& choice) {
    const auto accept_beta_warning_go_to_game = [choice] {
        // Set only on acceptance, so after a refusal the warning comes again. Accepting the one
        // for an imported song also settles the beta warning for the others.
        global.sheet_beta_notification_showed = true;
        launcher().start(choice);
    };
    app::new_message_create({std::move(titleKey),
                             std::move(bodyKey),
                             {{"btn_answer_yes", acceptColour, accept_beta_warning_go_to_game},
                              {"btn_answer_no", declineColour}}});
}

void startWithSheet(const GameChoice& choice) {
    // Tested before the flag and the platform, so with the imported files shown the warning comes
    // at each start.
    if (isShown(app::categoryImportedFiles))
        return warnOfSheet("midi_warning_title", "midi_warning_body", choice);
    if (global.sheet_beta_notification_showed || runtime::isDesktop()) return launcher().start(choice);
    warnOfSheet("sheet_beta_title", "sheet_beta_body", choice);
}

}  // namespace

std::vector<Mode> modesOf(const ListedSong& song, bool withSheet) {
    const app::Medals& medals = withSheet ? song.progress.medals_sheet : song.progress.medals;
    // Sheet music and falling notes count separately: a song practised only with falling notes is
    // still new here when withSheet is set. One medal above 0, easy or medium, is enough to
    // unlock.
    const bool isNew = medals.easy <= 0 && medals.medium <= 0;
    const auto at = [&](app::GameLevel level, bool onRealPiano = false) {
        return GameChoice{song.entry, level, withSheet, onRealPiano};
    };

    std::vector<Mode> modes{
        {at(app::levelWatch), "watch_title", withSheet ? "watch_sheet_explain" : "watch_explain", false,
         medals.easy > 0},
        {at(app::levelPractice), "practice_title", withSheet ? "practice_sheet_explain" : "practice_explain",
         false, medals.medium > 0}};
    if (!withSheet)
        modes.push_back({at(app::levelMaster), "master_title", "master_explain", isNew, medals.hard > 0});
    // Real piano shares the practice level and differs by its flag, so code that tells the modes
    // apart has to look at onRealPiano as well.
    modes.push_back(
        {at(app::levelPractice, true), "realP_title", "realP_explain", isNew, medals.realPiano > 0});
    return modes;
}

bool startsAtOnce(const Mode& mode) {
    // Real piano gives false even when it is unlocked, which makes the picker close before
    // choose() goes to the launcher.
    return !isRefused(mode) && !mode.choice.withSheet && !mode.choice.onRealPiano;
}

void choose(const Mode& mode) {
    const GameChoice& choice = mode.choice;
    if (isRefused(mode)) return choice.onRealPiano ? offerWatchInstead(choice) : offerPracticeInstead(choice);
    // Real piano with sheet music passes this by and gets neither of the sheet warnings.
    if (choice.withSheet && !choice.onRealPiano) return startWithSheet(choice);
    launcher().start(choice);
}

}  // namespace catalogue
