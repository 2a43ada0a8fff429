"""What the network layer tells the player: its alerts, which can come up on any screen, the login screen too."""

from content.kit import *

NETWORK_TEXTS = {
    "net_errorPackage": "The connection to the server was lost. Press OK to try again.",
    "service_unvalidesession": "Your session has ended. Please sign in again.",
    "service_kickdown": "Your account was signed in on another device.",
    "version_needtoupdate": "A new version of the game is needed. Press OK to update.",
    "net_clientTooNew": "This version of the game is newer than the server's. Please try again later.",
}
texts(NETWORK_TEXTS, file="StringDownRes.json")
texts(NETWORK_TEXTS)
