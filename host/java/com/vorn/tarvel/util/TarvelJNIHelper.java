package com.vorn.tarvel.util;

import java.util.Hashtable;

/**
 * The bridge between an activity and libtarvel.so. The activity installs a subclass that overrides the services that
 * it offers; the library finds the methods by these exact names.
 */
public class TarvelJNIHelper {
    private static volatile TarvelJNIHelper installed;

    public static void install(TarvelJNIHelper bridge) {
        installed = bridge;
    }

    public static TarvelJNIHelper rtnTarvelJNIHelper() {
        return installed;
    }

    // Calls into the library, on the GL thread.

    public static native void nativeInitPlugins();
    public static native void nativeShowToolBar();
    public static native void nativeHideToolBar();
    public static native void nativePause();
    public static native void nativeDestroy();
    public static native void nativeOnResume();
    public static native void nativeOnPause();
    public static native void sendloginmessage(String account, String password);
    public static native void sendregistermessage(String account, String password);
    public static native void sendedittextdialogresult(String text);
    public static native void sendattitudemessage(double x, double y, double z, double w);

    // Calls from the library, on the GL thread.

    public void playVideo() {}
    public void LoginChangeAccount() {}
    public void loginResult(boolean succeeded, String text) {}
    public void registerResult(boolean succeeded, String text) {}
    public void CloseAndroidQuaternionCallback() {}
    public void Charge_startPayCallback(int chargeId, int price, String notifyAddress, String userId, String order) {}
    /** Opens a text dialog, which answers through sendedittextdialogresult. */
    public void ShowEditBoxCallback() {}
    /** The server demands a newer client. */
    public void UpdateNewVersionCallback() {}
    public void ShowAnnouncementCallback(String url) {}
    /** Restarts the application. */
    public void reRootApp() {}
    public void keyBackClicked() {}

    public Hashtable<String, String> getPluginxUserConfig() { return new Hashtable<>(); }
    public Hashtable<String, String> getPluginxIAPConfig() { return new Hashtable<>(); }
    /** The package name; its last part names the store. */
    public String getPakcage() { return "com.vorn.tarvel"; }
    public String getSdkVersion() { return System.getProperty("os.version"); }
    public String getManufacturer() { return System.getProperty("os.name"); }
}
