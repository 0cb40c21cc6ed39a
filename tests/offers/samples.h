#pragma once

// Small pieces of offer packages. JSON is written with apostrophes in place of double quotes.

#include "offers/offer_context.h"

#include <string>
#include <string_view>

namespace vexo {

class TLocalServer;

// An installer of version 4.0.0.1 with the local settings and an empty temporary folder.
TOfferContext SampleContext();

std::wstring EncodeOfferJson(std::wstring_view json);
// With the required members alone, and with `pictures` as the members of "pic_setting".
std::wstring SampleStyleJson(std::wstring_view pictures = {});

// A PNG file in hexadecimal, one or two pixels wide.
std::wstring SamplePng(int width);
// Serves them as "/1.png" and "/2.png".
void ServePictures(const TLocalServer& server);
// The entries that give an item one of them as its picture and its icon.
std::wstring PictureEntries(int width);

// A product's section with English texts for all three places and a German welcome text. `lines`, which may be
// separated by commas, take precedence.
std::wstring SampleProduct(std::wstring_view code, std::wstring_view lines = {});

} // namespace vexo
