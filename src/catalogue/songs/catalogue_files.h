// Where the catalogue comes from: the included one, its copy among the player's data, and the server's.
#pragma once

namespace catalogue {

/// At start-up. The built-in catalogue is put in use, whatever the server's version.
void updateFileCategories();

/// After an update: reads the downloaded catalogue, and puts it in use if it is newer than the built-in one.
void adoptServerCatalogue();

}  // namespace catalogue
