"""The boot scene: the first-run flow, the services and the loading bar."""
from lib import *
objs = [
    obj("Boot", [{"FirstLevelScript": {"mainMenuLevelNumber": 1}}]),
    obj("Services", [{"AdsCallerManager": {"UseBanner": True,
        "Android_AdsAppId": "app-longhaul-android", "Android_AdsBannerAdId": "banner-android",
        "Android_AdsRectangleBannerAdId": "rect-android", "Android_AdsIntestritialAdId": "interstitial-android",
        "Android_RewardedAdsIntestritialAdID": "rewarded-android", "Android_OpenAdId": "open-android",
        "ios_AdsAppId": "app-longhaul-ios", "ios_AdsBannerAdId": "banner-ios", "ios_AdsRectangleBannerAdId": "rect-ios",
        "ios_AdsIntestritialAdId": "interstitial-ios", "ios_RewardedAdsIntestritialAdID": "rewarded-ios", "ios_OpenAdId": "open-ios"}}]),
    obj("Consent", [{"ConsentManagerz": {"TestBool": False}}]),
    obj("Analytics", [{"AnalyticsInit": {}}]),
    obj("Splash", [{"Canvas": {"referenceResolution": [1920, 1080]}}], [
        panel("Background", [
            text("Title", "LONGHAUL", (0, 120), (1400, 180), 140),
            obj("Loading", [rt((0, -160), (1000, 80)), txt("Loading...", 48)],),
        ], color="#10161e", extra=[{"LoadBar": {"isStarting": True, "textDelay": 2.0}}]),
    ]),
]
write("scenes/Boot.json", {"objects": objs},
"""The first scene: picks the graphics tier, starts the ad manager, the
consent flow and analytics (all three stay for the whole run), and shows
the splash for the fourteen seconds before the main menu loads.""")
