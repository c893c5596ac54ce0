// What the menu keeps from one visit to the next.
#pragma once

#include <optional>
#include <string>

#include "catalogue/songs/catalogue.h"

namespace catalogue {

struct Globals {
    Catalogue categoriesStruct_local;                  ///< the built-in catalogue
    std::optional<Catalogue> categoriesStruct_server;  ///< the last one that was downloaded
    Catalogue structCategories;                        ///< the one in use

    std::string lastSong;  ///< the path of the song whose row opens again after its game
    bool sheet_beta_notification_showed = false;
    bool soundNoticeSettled = false;  ///< there is sound, or the player has been told, in this run or before

    double local_version() const { return categoriesStruct_local.version; }
    double server_version() const { return categoriesStruct_server ? categoriesStruct_server->version : 0; }
};

inline Globals global;

}  // namespace catalogue
