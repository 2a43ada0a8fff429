#pragma once

// Places 0 to 2 are the attacking side, shown on the left, and 3 to 5 the defending side.
constexpr int kPlacesPerSide = 3;
constexpr int kPlaceCount = 2 * kPlacesPerSide;
constexpr int kFirstAttackerPlace = 0;
constexpr int kFirstDefenderPlace = kPlacesPerSide;

constexpr bool isDefenderPlace(int place) {
    return place >= kFirstDefenderPlace;
}

constexpr int firstPlaceOfSide(int place) {
    return isDefenderPlace(place) ? kFirstDefenderPlace : kFirstAttackerPlace;
}
