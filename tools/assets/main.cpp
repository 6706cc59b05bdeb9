/*
 * Loads the recipe named on the command line and passes it to the maker that its file ending
 * selects. Wrong usage returns 2, and a standard exception from loading or making is printed and
 * returns 1.
 */
#include <iostream>

#include "Makers.h"

int main(int argc, char** argv) {
    using namespace talvoran::assets;
    if (argc != 3) {
        std::cerr << "usage: talvoran-assets RECIPE OUTPUT-WITHOUT-ENDING\n";
        return 2;
    }
    const std::string path = argv[1];
    try {
        // Loading comes before the ending is checked, so a failure to load is reported first,
        // whatever the file is called.
        const Recipe recipe = Recipe::Load(path);
        if (path.ends_with(".model.yaml")) {
            MakeModel(recipe, argv[2]);
        } else if (path.ends_with(".texture.yaml")) {
            MakeTexture(recipe, argv[2]);
        } else if (path.ends_with(".land.yaml")) {
            MakeLandscape(recipe, argv[2]);
        } else if (path.ends_with(".view.yaml")) {
            MakeViews(recipe, argv[2]);
        } else if (path.ends_with(".sound.yaml")) {
            MakeSound(recipe, argv[2]);
        } else {
            recipe.Fail("not a model, texture, land, view or sound recipe");
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
