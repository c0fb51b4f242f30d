/** Stands in for the Android activity, and notes what it is asked for. */
public class Host {
    private static final StringBuffer calls = new StringBuffer();

    public static void IntertialCall() { calls.append(" IntertialCall"); }
    public static void BannerShow_Footer() { calls.append(" BannerShow_Footer"); }
    public static void BannerHide() { calls.append(" BannerHide"); }
    public static void Share() { calls.append(" Share"); }
    public static void RateGame() { calls.append(" RateGame"); }
    public static void MoreGame() { calls.append(" MoreGame"); }

    public static String takeCalls() {
        String taken = calls.toString().trim();
        calls.setLength(0);
        return taken;
    }

    /** Hides the banner, throws when it is asked to share, and lacks the other methods. */
    public static class Careless {
        public static void BannerHide() { Host.BannerHide(); }

        public static void Share() {
            Host.Share();
            throw new IllegalStateException("nothing to share with");
        }
    }
}
