/*
 * Holds the pictures as constant text, each built on the first call of its function and returned
 * by reference for the rest of the run. Rasterize turns them into palette indices: it takes the
 * width from the first row and the height from the number of rows, and throws on a row of another
 * length or a letter outside the palette. The value after the rows says what '.' means. A palette
 * letter paints the background in that colour, as for the two button glyphs; '\0' leaves it clear,
 * as for the icons, whose encoder turns clear pixels into mask bits.
 */
#include "glyph_designs.h"

// Letters (all sixteen in palette16.h): k black, m maroon, r red, d grey, o olive,
// y yellow, b blue, a aqua, f fuchsia, w white; '.' is the picture's background.
// The art keeps one row of pixels to a line, as it is drawn.
// clang-format off

const PixelArt& ClearGlyphArt() {
    // The background letter 's' becomes index 7, silver, which is therefore the colour of the
    // bottom-left pixel. That corner has to stay '.', and the drawing itself must not use 's':
    // such a pixel would disappear together with the background. White is free for use here, in
    // the body of the eraser and in the loose pixels at the lower right.
    static const PixelArt art{{
        "....................",
        "..kkk...............",
        ".kmmrk..............",
        "kmmmmrk.............",
        "kkmmmmrk............",
        "kmkmmmmrk...........",
        "kmmkmmmmrk..........",
        ".kmmkmmmmrk.........",
        "..kmmkmmmmrk........",
        "...kmmkmmmkwk.......",
        "....kmmkmkwwwk......",
        ".....kmmkwwwwwk.....",
        "......kmkdwwwwwk....",
        ".......kwwdwwwwk....",
        "........kwwdwwk.....",
        ".........kwwdk......",
        "..........kkk.wwww..",
        "........w.w.wwwwwww.",
        "...........w.wwwww..",
        "....................",
    }, 's'};
    return art;
}

// White, index 15, is the background here, so the cross contains no 'w'; a white highlight on it
// would turn into a hole when the button is drawn.
const PixelArt& CloseGlyphArt() {
    // Blue, aqua, yellow and fuchsia occur once each, near the ends of the four arms. They are
    // looked up like the other letters and become indices 12, 14, 11 and 13.
    static const PixelArt art{{
        "....................",
        "....................",
        "...kk..........kk...",
        "..kbrk........kark..",
        "..krrrk......krrrk..",
        "...krrrk....krrrk...",
        "....krrrk..krrrk....",
        ".....krrrkkrrrk.....",
        "......krrrrrrk......",
        ".......krrrrk.......",
        ".......krrrrk.......",
        "......krrrrrrk......",
        ".....krrrkkrrrk.....",
        "....krrrk..krrrk....",
        "...krrrk....krrrk...",
        "..krrrk......krrrk..",
        "..kyrk........kfrk..",
        "...kk..........kk...",
        "....................",
        "....................",
    }, 'w'};
    return art;
}

// The SVG icon repeats the measures of this drawing as numbers, so a change of shape here has to
// be carried over there by hand. For example, the black outline begins in column 2, where the left
// lobe's edge lies at 9.5 - 7.6 = 1.9, and the tip fills columns 15 and 16, whose common edge is x
// = 16.
const PixelArt& MainIconArt() {
    // A 'w' is opaque white, the shine on the left lobe; only '.' leaves a pixel clear. Maroon
    // shades the right and lower rim inside the black outline, and olive edges the zig-zag only
    // outside the heart.
    static const PixelArt art{{
        ".........................yyo....",
        "........................yyo.....",
        "......kkkkkkk......kkkkkyyo.....",
        "....kkrrrrrrrkk..kkrrrryyrkk....",
        "...krrwwwrrrrrrkkrrrrrryyrrrk...",
        "...krwwrrrrrrrrrrrrrrryyrrrrk...",
        "..krwwrrrrrrrrrrrrrrrryyrrrrrk..",
        "..krwrrrrrrrrrrrrrrrryyrrrrrrk..",
        "..krwrrrrrrrrrrrrrrrryyrrrrrmk..",
        "..krrrrrrrrrrrrryyrryyrrrrrrmk..",
        "..krrrrrrrrrrrryyyyryyrrrrrrmk..",
        "..krrrrrrrrrrrryyryyyrrrrrrrmk..",
        "..krrrrrrrrrrryyrrryyrrrrrrrmk..",
        "..krrrrrrrrrrryyrrrrrrrrrrrrmk..",
        "...krrrrrrrrryyrrrrrrrrrrrrmk...",
        "...krrrrrrrrryyrrrrrrrrrrrrmk...",
        "...krrrrrrrryyrrrrrrrrrrrrrmk...",
        "....krrrrrrryyrrrrrrrrrrrrmk....",
        ".....kryyrryyrrrrrrrrrrrrmk.....",
        ".....kyyyyryyrrrrrrrrrrrrmk.....",
        "......yyryyyrrrrrrrrrrrrmk......",
        ".....yykrryyrrrrrrrrrrrmk.......",
        ".....yyokrrrrrrrrrrrrrmk........",
        "....yyo..kkrrrrrrrrrmkk.........",
        "....yyo....krrrrrrmmk...........",
        "...yyo......kkrrmmkk............",
        "...yyo........kmmk..............",
        "..yyo..........kk...............",
        "..yyo...........................",
        ".yyo............................",
        ".yyo............................",
        ".oo.............................",
    }, '\0'};
    return art;
}

// The strokes of the zig-zag are one yellow pixel wide at this size, and at the lower left they
// take the place of the black outline for three rows.
const PixelArt& MainIcon16Art() {
    static const PixelArt art{{
        "..............yo",
        "...kkk....kkk.yo",
        "..krrrk..krrryo.",
        ".krwwrrkkrrrryk.",
        ".kwrrrrrryrryrk.",
        ".krrrrrryryrymk.",
        ".krrrrrryrryrmk.",
        "..krrrryrrrrmk..",
        "..krrrryrrrrmk..",
        "...yrryrrrrmk...",
        "..yoyryrrrmk....",
        "..yo.yrrrmk.....",
        ".yo...krmk......",
        ".yo....kk.......",
        "yo..............",
        "yo..............",
    }, '\0'};
    return art;
}

// The outline is one pixel wide as in the smaller icons, but the zig-zag's strokes take three or
// four yellow pixels. Rasterize does not compare the size with 48: an added row would simply give
// an icon image 49 pixels high.
const PixelArt& MainIcon48Art() {
    // The heart ends in two black pixels astride the middle, here columns 23 and 24, as in columns
    // 7 and 8 of the 16-pixel icon.
    static const PixelArt art{{
        ".....................................yyyy.......",
        ".....................................yyyo.......",
        "....................................yyyyo.......",
        "....................................yyyo........",
        "..........kkkkkkkkk..........kkkkkkyyyo.........",
        "........kkrrrrrrrrrkk......kkrrrrryyyykk........",
        ".......krrrrrrrrrrrrrk....krrrrrrryyyrrrk.......",
        "......krrwwwwrrrrrrrrrk..krrrrrrryyyyrrrrk......",
        ".....krrwwwrrrrrrrrrrrrkkrrrrrrrryyyrrrrrrk.....",
        "....krrwwrrrrrrrrrrrrrrrrrrrrrrryyyyrrrrrrrk....",
        "....krwwrrrrrrrrrrrrrrrrrrrrrrrryyyrrrrrrrrk....",
        "...krrwrrrrrrrrrrrrrrrrrrrrrrrryyyyrrrrrrrrmk...",
        "...krrwrrrrrrrrrrrrrrrrrrrrrrryyyyrrrrrrrrrmk...",
        "...krrwrrrrrrrrrrrrrrryyyrrrrryyyrrrrrrrrrrmk...",
        "...krrrrrrrrrrrrrrrrryyyyyyrryyyyrrrrrrrrrrmk...",
        "...krrrrrrrrrrrrrrrrryyyyyyyryyyrrrrrrrrrrrmk...",
        "...krrrrrrrrrrrrrrrryyyyyyyyyyyyrrrrrrrrrrrmk...",
        "...krrrrrrrrrrrrrrrryyyrrryyyyyrrrrrrrrrrrrmk...",
        "...krrrrrrrrrrrrrrryyyyrrrrryyyrrrrrrrrrrrrmk...",
        "....krrrrrrrrrrrrrryyyrrrrrrrrrrrrrrrrrrrrmk....",
        "....krrrrrrrrrrrrryyyyrrrrrrrrrrrrrrrrrrrrmk....",
        ".....krrrrrrrrrrrryyyrrrrrrrrrrrrrrrrrrrrmk.....",
        "......krrrrrrrrrryyyyrrrrrrrrrrrrrrrrrrrmk......",
        ".......krrrrrrrrryyyrrrrrrrrrrrrrrrrrrrmk.......",
        ".......krrrrrrrryyyyrrrrrrrrrrrrrrrrrrrmk.......",
        "........krrrrrrryyyrrrrrrrrrrrrrrrrrrrmk........",
        ".........kyyrrryyyyrrrrrrrrrrrrrrrrrrmk.........",
        "..........yyyrryyyrrrrrrrrrrrrrrrrrrmk..........",
        ".........yyyyyyyyyrrrrrrrrrrrrrrrrrmk...........",
        ".........yyyyyyyyrrrrrrrrrrrrrrrrrmk............",
        "........yyyyyyyyyrrrrrrrrrrrrrrrrmk.............",
        "........yyyoo.yyrrrrrrrrrrrrrrrrmk..............",
        ".......yyyyo..okrrrrrrrrrrrrrrrmk...............",
        ".......yyyo.....krrrrrrrrrrrrrmk................",
        "......yyyyo......krrrrrrrrrrrmk.................",
        "......yyyo.......krrrrrrrrrrrmk.................",
        ".....yyyyo........krrrrrrrrrmk..................",
        ".....yyyo..........krrrrrrrmk...................",
        "....yyyyo...........krrrrrmk....................",
        "....yyyo.............krrrmk.....................",
        "...yyyyo..............kmmk......................",
        "...yyyo................kk.......................",
        "..yyyyo.........................................",
        "..yyyo..........................................",
        ".yyyyo..........................................",
        ".yyyo...........................................",
        "yyyyo...........................................",
        "yyyo............................................",
    }, '\0'};
    return art;
}
// clang-format on
