#pragma once
// The lifetime tallies the player car keeps in the stored settings: the wreck
// score, the stolen cars and the bulldozer's shield rams, with the feats they
// unlock.
namespace zuvo::car_records {

// Adds the round's score to "WreckedCarCount" (created as 0) and saves the
// stored settings at once.
void addWreckScore(int roundScore);

// Counts one more stolen car in "StolenCars"; the 20th to 24th each request
// the thief's feat.
void countStolenCar();

// One more frontal ram of a pursuer by the bulldozer: from the tenth on, the
// feat is unlocked once ("BlueCollarHero" remembers it).
void countBulldozerRam(int& bulldozerHits);

}  // namespace zuvo::car_records
