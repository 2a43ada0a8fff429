#pragma once

// Each of these registers one feature's screens and fills the hooks through which lower floors reach it.

void wireShell();
void wireHome();
void wireAvatar();
void wireBattle();
void wireCampaign();
void wireHeroes();
void wireEquipment();
void wireSocial();
void wirePvp();
void wireShop();
void wireSideGames();
void wireScript();
