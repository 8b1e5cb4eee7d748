#pragma once
// Connects the views' label pass to the UI text table (table 63): a label
// whose text is a row's Info text gets that row's Info text. Installed once at
// start-up, after the tables are registered.
void InstallScreenLabelTexts();
