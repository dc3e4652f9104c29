// The front-end screens: everything outside the rooms and the walks.
#pragma once

void titleMenuScreen();
void oldManScreen();
void passwordEntryScreen();
void optionsScreen();
void creditsScreen();
void introScreen();
void stageSelectScreen();
void moreRoomsScreen();
