// The command ids of the main frame's menu items.
#pragma once

enum MenuCommand : int {
    ID_BUY_ONE_TICKET = 32795,
    ID_BUY_FIVE_TICKETS = 32796,
    ID_BUY_TEN_TICKETS = 32797,
    ID_GAME_SETTINGS = 32798,
    ID_PRACTICE_BUCKSHOT = 32799,
    ID_PRACTICE_CORKS = 32800,
    ID_PRACTICE_BBS = 32801,
    ID_SOUND = 32802,
    ID_HELP_CONTENTS = 32803,
    ID_HOW_TO_PLAY = 32804,
    ID_ABOUT = 32805,
    ID_OTHER_GAMES = 32810,
    ID_APP_EXIT = 57665,
};
