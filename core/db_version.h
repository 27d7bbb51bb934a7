#pragma once

// Applies the one upgrade step that belongs to the stored schema version.
void DB_Version_Up();
