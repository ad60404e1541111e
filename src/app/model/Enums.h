#pragma once

// The enumerations that several folders share. Their names and numbers are stored and sent, odd
// spellings included, so neither may change.

#include "protocol/Enums.h"

namespace app {

using core::EnumFromInt;
using core::EnumFromName;
using core::EnumName;
using core::EnumValues;
using core::ToInt;
using protocol::EnumBetRule;
using protocol::EnumFriendStatus;
using protocol::EnumGameType;
using protocol::EnumLevel;
using protocol::EnumRegion;
using protocol::EnumRoomStatus;

NAMED_ENUM(EnumScene, SceneAuth, SceneMenu, SceneQiuQiu, SceneHoldem, SceneGaple, SceneBaccarat, SceneHighLow,
           SceneBCeme, SceneBQiu, SceneBDadu, SceneTexas, SceneCus, SceneQiuQiuPremium);

// The tables of the player database.
NAMED_ENUM(EnumTableName, PlayerObjects, RoomDefaults, RoomObjects, PayVaultItems, FriendObjects,
           OnlineObjects, AIObjects);

// Facebook or Google Play Games; the name begins the player's connect id.
NAMED_ENUM(EnumLoginType, fb, gp);

NAMED_ENUM(EnumLeaderGroupId, qiuqiu, doubledragons, bigisgood, bigbiggest, justninedots, smallsmallest,
           thetwins, sonofevil, baccarat, baccaratdraw, baccaratqiu, baccarattwin, baccaratsix);

// Why a table refused a request.
NAMED_ENUM(EnumError, Uknown, SitIsTaken, RoomIsFull, DealerExists, PlayerNotFound, PlayerInTurn,
           PlayerIsDealer, InvalidValue, NoEmptySit);

// What a seat last did; the name is the text of its badge.
NAMED_ENUM(EnumStat, NONE, CUSTOM, RETURN, ALLIN, RAISE, CALL, READY, WIN, SPLIT, CHECK, FOLD, WAIT, BLIND,
           PASS, LOSE, DRAW);

// How the player's own QiuQiu tiles are dealt and shown.
NAMED_ENUM(EnumCardMode, OpenAll, HideAll, HidePair, HideLast);

NAMED_ENUM(EnumDirection, Left, Right, Center, Top, Bottom);

// The two QiuQiu table layouts.
NAMED_ENUM(EnumLayout, simple, classic);

NAMED_ENUM(EnumEmoji, e_happy, e_cry, e_crying, e_dissapointed, e_angry, e_money, e_closemouth, e_crazy,
           e_dizzy, e_fearfull, e_hugging, e_innocent, e_inverted, e_kissing, e_lol, e_tongue, e_love, e_nerd,
           e_scream, e_sunglasses, e_thermometer, e_thinking, e_triump, e_demon, e_demonangry, e_poo,
           e_monkeyears, e_monkeyeyes, e_monkeymouth, e_phantom);

// What a shop product gives.
NAMED_ENUM(EnumItemType, None, Chip, Vip, Level, Gold);

// The name is a product's channel code; the number is the payment type of the web checkout.
NAMED_ENUM(EnumShopChannel, DEV = 0, TLK = 1, BNK = 220, ALF = 221, IDM = 226, GOP = 227, OVO = 230,
           SHP = 233, DNA = 240, GPY = 998, FBC = 999);

NAMED_ENUM(EnumMerchant, None, Google, Pulsa, Gopay, Ovo, Shopee, Dana, Bank, Facebook);

NAMED_ENUM(EnumSupportType, general, purchase, reportbug, suggestion, reportuser);

} // namespace app
