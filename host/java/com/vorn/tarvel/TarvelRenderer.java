package com.vorn.tarvel;

/** What a GL surface calls in libtarvel.so. Every call is made on the thread that owns the GL context. */
public final class TarvelRenderer {
    public static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;
    public static final int KEY_BACKSPACE = 0, KEY_DELETE = 1, KEY_LEFT = 2, KEY_RIGHT = 3, KEY_HOME = 4, KEY_END = 5,
            KEY_ENTER = 6;

    private TarvelRenderer() {}

    /** Before anything else: the folder that holds res/, one for saved data, and the deployment settings or null. */
    public static native void nativeConfigure(String resourceRoot, String writablePath, String settingsFile);

    /** Each time the surface is created. The first call launches the game. */
    public static native void nativeInit(int width, int height);

    /** One frame, given the seconds since the last. False once the game has ended. */
    public static native boolean nativeRender(float seconds);

    /** In pixels from the surface's top-left corner. */
    public static native void nativeTouch(int phase, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeInsertText(String text);

    public static native void nativeEditKey(int key);

    /** In g. */
    public static native void nativeAcceleration(float x, float y, float z);

    public static native void nativeEnterBackground();

    public static native void nativeEnterForeground();

    public static native void nativeTerminate();
}
