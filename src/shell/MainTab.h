#pragma once

// The main window's tabs, in the order they stand.
enum class MainTab {
    Profile,
    Meals,
    Products,
    Burner,
    Trainings,
    Statistics,
    Measurements,
    Photos,
    Readings,
    Forum
};

constexpr int MainTabCount = int(MainTab::Forum) + 1;
