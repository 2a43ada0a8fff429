import com.vorn.tarvel.TarvelRenderer;
import com.vorn.tarvel.util.TarvelJNIHelper;
import java.util.ArrayList;
import java.util.Hashtable;
import java.util.List;

/** Plays the activity: loads the library into a real JVM, runs frames, and calls in both directions. */
public final class BridgeTest extends TarvelJNIHelper {
    private static final String EMOJI_TEXT = "W\u00e9n \ud83d\udc09";

    private final List<String> calls = new ArrayList<>();

    // Probe.cpp: a GL surface, and a look at the library's side.
    private static native void openSurface();
    private static native void post(String name, String text);
    private static native String lastPayload(String name);
    private static native int lastPayloadBytes(String name);
    private static native String deviceFacts();

    @Override public void keyBackClicked() { calls.add("back"); }
    @Override public void ShowAnnouncementCallback(String url) { calls.add(url); }
    @Override public void playVideo() { throw new IllegalStateException("no video"); }
    @Override public String getPakcage() { return "com.vorn.tarvel.xiaomi"; }
    @Override public String getManufacturer() { return EMOJI_TEXT; }

    @Override public Hashtable<String, String> getPluginxUserConfig() {
        Hashtable<String, String> config = new Hashtable<>();
        for (int i = 0; i < 100; i++) config.put("key" + i, "value");
        config.put("cpprivateinfo", "77");
        return config;
    }

    private static void expect(Object got, Object wanted) {
        if (!wanted.equals(got)) throw new AssertionError("got " + got + ", wanted " + wanted);
    }

    private static void runFrames(int count) {
        for (int i = 0; i < count; i++) expect(TarvelRenderer.nativeRender(1f / 30), true);
    }

    /** The arguments are the build folder and a folder to write in. */
    public static void main(String[] arguments) {
        System.load(arguments[0] + "/lib/libtarvel.so");
        System.load(arguments[0] + "/lib/libjava_probe.so");
        TarvelRenderer.nativeConfigure(arguments[0], arguments[1], null);
        expect(deviceFacts(), "none none ");

        BridgeTest bridge = new BridgeTest();
        install(bridge);
        expect(deviceFacts(), EMOJI_TEXT + " miaomi 77");

        openSurface();
        TarvelRenderer.nativeInit(640, 960);
        nativeInitPlugins();
        runFrames(10);
        TarvelRenderer.nativeTouch(TarvelRenderer.TOUCH_DOWN, 320, 480);
        TarvelRenderer.nativeTouch(TarvelRenderer.TOUCH_UP, 320, 480);

        sendedittextdialogresult(EMOJI_TEXT);
        expect(lastPayload("11111112"), EMOJI_TEXT);
        expect(lastPayloadBytes("11111112"), 9);

        TarvelRenderer.nativeBackKey();
        post("10114", null);
        post("10111", "file:///etc/passwd");
        post("10111", "https://example.org/notice");
        expect(bridge.calls, List.of("back", "https://example.org/notice"));

        TarvelRenderer.nativeInit(640, 960);
        expect(lastPayload("event_come_to_foreground"), "");
        runFrames(2);

        TarvelRenderer.nativeTerminate();
        expect(TarvelRenderer.nativeRender(1f / 30), false);
        System.out.println("The bridge works");
    }
}
