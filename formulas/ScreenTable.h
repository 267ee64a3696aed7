#pragma once

#include "framework/ScreenId.h"

#include <stdexcept>

// The row of a per-screen table (rows with an `id` member) that belongs to a screen.
template <class Table> const auto& rowFor(const Table& table, ScreenId id) {
    for (const auto& row : table)
        if (row.id == id)
            return row;
    throw std::out_of_range("no row for this screen");
}
