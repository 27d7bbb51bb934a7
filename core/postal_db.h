#pragma once

// Paths and availability of the regional postal-code databases, then their
// code ranges.
void Postal_DB_Init();
