// The world-window mapping, the axis scaling and the segment clip, on their own.

#include "checkedmath.h"
#include "segmentclip.h"
#include "worldwindow.h"

#include "worldprint.h"

#include <QTest>

// Checks the path from world coordinates to a drawn segment one stage at a time: worldToPixel, the
// roundToEven step for extended values, scaleAxis on a window, and clipToPlotArea on pixel points.
// Expected pixels are worked out for a 210 by 210 view, whose plot area runs from 10 to 200 with
// both edges included. The stages share no state, so every row stands alone. The metatype
// declaration lets long double be a column type.
Q_DECLARE_METATYPE(long double)


class TestWorldWindow : public QObject {
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<WorldWindow>("window");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<PixelPoint>("pixel");
        // The 190 pixels between the margins are shared out over the window: 190 / 19 = 10 across
        // and 190 / 2 = 95 down. Pixel y grows downwards from YMax, so the origin lands at 10 + (1
        // - 0) * 95 = 105.
        const WorldWindow first{0, 19, -1, 1}; // sx = 10, sy = 95
        QTest::addRow("top-left corner") << first << 0.0 << 1.0 << PixelPoint{10, 10};
        QTest::addRow("bottom-right corner") << first << 19.0 << -1.0 << PixelPoint{200, 200};
        QTest::addRow("origin") << first << 0.0 << 0.0 << PixelPoint{10, 105};
        const WorldWindow halves{0, 76, -1, 1}; // sx = 2.5
        QTest::addRow("2.5 goes down to 2") << halves << 1.0 << 1.0 << PixelPoint{12, 10};
        QTest::addRow("7.5 goes up to 8") << halves << 3.0 << 1.0 << PixelPoint{18, 10};
        QTest::addRow("-2.5 goes to -2") << halves << -1.0 << 1.0 << PixelPoint{8, 10};
        // 10 + 38 * 10 = 390 and 10 + (1 - 3) * 95 = -180: cutting to the plot area is left to the
        // clip.
        QTest::addRow("outside, not clamped") << first << 38.0 << 3.0 << PixelPoint{390, -180};
        // Both extents are negative, and so are the scales, so the signs cancel: y = 3 gives (-3 -
        // 3) * (190 / -6) = 190, plus the margin 200.
        const WorldWindow reversed{3, -3, 3, -3};
        QTest::addRow("reversed axes") << reversed << 3.0 << 3.0 << PixelPoint{10, 200};
        // The limit applies to the scaled offset before the margin is added, hence PixelLimit +
        // 10.
        QTest::addRow("far away is clamped")
            << first << 1e300 << -1e300 << PixelPoint{PixelLimit + 10, PixelLimit + 10};
    }
    void mapping()
    {
        QFETCH(WorldWindow, window);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(PixelPoint, pixel);
        QCOMPARE(worldToPixel(window, 210, 210, x, y), pixel);
    }

    // Rounding of extended values: the nearest integer, halves to even, also
    // where the nearest double is a half and the value lies just beside it.
    void roundsTheExtendedValue_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<qint64>("rounded");
        // Doubles near 2.5 lie 2^-51 apart, so a conversion to double would drop this amount and
        // leave an exact half. The rows that use it need a long double with more precision than
        // double; a 64-bit significand is enough.
        const long double tiny = 0x1p-60L;
        QTest::addRow("2.5 to 2") << 2.5L << qint64(2);
        QTest::addRow("3.5 to 4") << 3.5L << qint64(4);
        QTest::addRow("-2.5 to -2") << -2.5L << qint64(-2);
        QTest::addRow("-0.5 to 0") << -0.5L << qint64(0);
        QTest::addRow("just above 2.5 to 3") << 2.5L + tiny << qint64(3);
        QTest::addRow("just below 3.5 to 3") << 3.5L - tiny << qint64(3);
        QTest::addRow("just below -2.5 to -3") << -2.5L - tiny << qint64(-3);
        QTest::addRow("just above -3.5 to -3") << -3.5L + tiny << qint64(-3);
        QTest::addRow("2.4 to 2") << 2.4L << qint64(2);
        QTest::addRow("-7.6 to -8") << -7.6L << qint64(-8);
        const long double big = 0x1p49L + 0.5L; // an even integer and a half
        QTest::addRow("a large half to even") << big << qint64(0x1p49);
        // Doubles near 2^49 are 1/8 apart, so 2^-12 also survives only in extended precision.
        QTest::addRow("just above a large half") << big + 0x1p-12L << qint64(0x1p49) + 1;
        // The tie lies between 2^52 + 1 and 2^52 + 2, and the even one wins. A double cannot hold
        // this value, as its spacing here is 1.
        QTest::addRow("beyond 2^51") << 0x1p52L + 1.5L << (qint64(0x1p52) + 2);
        QTest::addRow("beyond -2^51") << -0x1p52L - 2.5L << (-qint64(0x1p52) - 2);
    }
    void roundsTheExtendedValue()
    {
        QFETCH(long double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(qint64(roundToEven(value)), rounded);
    }

    void degenerateWindowIsAFault_data()
    {
        QTest::addColumn<WorldWindow>("window");
        QTest::addRow("never set") << WorldWindow{};
        QTest::addRow("zero width") << WorldWindow{0, 0, -1, 1};
        QTest::addRow("zero height") << WorldWindow{0, 1, 2, 2};
    }
    void degenerateWindowIsAFault()
    {
        QFETCH(WorldWindow, window);
        // A zero extent gives no finite scale, so the mapping must throw instead of returning a
        // pixel.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, worldToPixel(window, 210, 210, 0, 0));
    }

    void scaling_data()
    {
        QTest::addColumn<WorldWindow>("before");
        QTest::addColumn<char>("axis");
        QTest::addColumn<double>("factor");
        QTest::addColumn<WorldWindow>("after");
        QTest::addRow("V by 2") << WorldWindow{0, 10, -1, 1} << 'V' << 2.0 << WorldWindow{0, 10, -2, 2};
        QTest::addRow("H by 0.5") << WorldWindow{0, 10, -1, 1} << 'H' << 0.5 << WorldWindow{0, 5, -1, 1};
        // Both bounds are multiplied by the factor: 1 and 3 become 2 and 6. Scaling about the
        // centre, 2, would give 0 and 4.
        QTest::addRow("about 0, not the centre")
            << WorldWindow{2, 4, 1, 3} << 'V' << 2.0 << WorldWindow{2, 4, 2, 6};
        QTest::addRow("factor 0") << WorldWindow{0, 10, -1, 1} << 'V' << 0.0 << WorldWindow{0, 10, -1, 1};
        QTest::addRow("factor -1") << WorldWindow{0, 10, -1, 1} << 'H' << -1.0 << WorldWindow{0, 10, -1, 1};
        // NaN fails every ordered comparison, so a guard written as factor <= 0 would let it
        // through.
        QTest::addRow("factor NaN")
            << WorldWindow{0, 10, -1, 1} << 'H' << qQNaN() << WorldWindow{0, 10, -1, 1};
        QTest::addRow("other letter") << WorldWindow{0, 10, -1, 1} << 'v' << 2.0 << WorldWindow{0, 10, -1, 1};
    }
    void scaling()
    {
        QFETCH(WorldWindow, before);
        QFETCH(char, axis);
        QFETCH(double, factor);
        QFETCH(WorldWindow, after);
        scaleAxis(before, axis, factor);
        QCOMPARE(before, after);
    }

    void scalingBeyondDoublesIsAFaultAndChangesNothing()
    {
        // Doubling YMax gives 2e308, above the largest double of about 1.8e308, while YMin would
        // become a valid -2. Both products therefore have to be checked before either is stored,
        // or the window would be left half scaled.
        WorldWindow w{0, 10, -1, 1e308};
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, scaleAxis(w, 'V', 2));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(w, (WorldWindow{0, 10, -1, 1e308}));
    }

    void clip_data()
    {
        QTest::addColumn<PixelPoint>("from");
        QTest::addColumn<PixelPoint>("to");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<PixelPoint>("pieceFrom");
        QTest::addColumn<PixelPoint>("pieceTo");
        QTest::addRow("inside") << PixelPoint{50, 50} << PixelPoint{100, 150} << true
                                << PixelPoint{50, 50} << PixelPoint{100, 150};
        QTest::addRow("leaving to the right") << PixelPoint{105, 105} << PixelPoint{250, 105} << true
                                              << PixelPoint{105, 105} << PixelPoint{200, 105};
        // The segment meets x = 200 halfway, where y = 105 - 45 / 2 = 82.5. The expected 83 is not
        // what half to even would give, which is 82.
        QTest::addRow("re-entering from the right") << PixelPoint{250, 105} << PixelPoint{150, 60}
                                                    << true << PixelPoint{200, 83} << PixelPoint{150, 60};
        QTest::addRow("vertical on the right edge") << PixelPoint{200, 50} << PixelPoint{200, 150}
                                                    << true << PixelPoint{200, 50} << PixelPoint{200, 150};
        // With no change in x there is no crossing to compute: x alone decides, and 200 is inside
        // while 201 is out.
        QTest::addRow("vertical past the right edge")
            << PixelPoint{201, 50} << PixelPoint{201, 150} << false << PixelPoint{} << PixelPoint{};
        QTest::addRow("horizontal on the bottom edge") << PixelPoint{50, 200} << PixelPoint{150, 200}
                                                       << true << PixelPoint{50, 200} << PixelPoint{150, 200};
        QTest::addRow("horizontal above the top edge")
            << PixelPoint{50, 9} << PixelPoint{150, 9} << false << PixelPoint{} << PixelPoint{};
        QTest::addRow("both ends beyond one edge")
            << PixelPoint{-50, 20} << PixelPoint{5, 190} << false << PixelPoint{} << PixelPoint{};
        // Both ends are outside, yet the middle is visible, so a segment may be dropped early only
        // when both ends lie beyond the same edge.
        QTest::addRow("ends beyond opposite edges") << PixelPoint{0, 105} << PixelPoint{220, 105}
                                                    << true << PixelPoint{10, 105} << PixelPoint{200, 105};
        // Both slabs hold the whole parameter range: a piece of no length, which
        // paints nothing.
        QTest::addRow("a point") << PixelPoint{100, 100} << PixelPoint{100, 100} << true
                                 << PixelPoint{100, 100} << PixelPoint{100, 100};
        QTest::addRow("from far away") << PixelPoint{-PixelLimit, 105} << PixelPoint{100, 105} << true
                                       << PixelPoint{10, 105} << PixelPoint{100, 105};
    }
    void clip()
    {
        QFETCH(PixelPoint, from);
        QFETCH(PixelPoint, to);
        QFETCH(bool, drawn);
        const auto piece = clipToPlotArea(from, to, 210, 210);
        // Checked before the piece is read: a mismatch ends the test here, so the optional is
        // dereferenced only when it holds a value. In rows with drawn false the piece columns are
        // mere fillers.
        QCOMPARE(piece.has_value(), drawn);
        if (drawn) {
            QFETCH(PixelPoint, pieceFrom);
            QFETCH(PixelPoint, pieceTo);
            QCOMPARE(piece->from, pieceFrom);
            QCOMPARE(piece->to, pieceTo);
        }
    }
};


// No application object is created, so tests added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TestWorldWindow)
#include "tst_worldwindow.moc"
