/*
 * Checks the settings meta placed in the entry document: its content attribute is JSON holding the
 * API and web base URLs, escaped so that no character can end the attribute or the element. The
 * meta goes right after the opening head tag, attributes and all, or at the very start when the
 * document has no head element.
 */
#include "app/interface_settings.hpp"

#include <gtest/gtest.h>

#include "app/app_config.hpp"

namespace {

using app::interface_settings::escape_attribute;
using app::interface_settings::with_settings_meta;

TEST(InterfaceSettings, EscapesEveryCharacterThatCouldLeaveTheAttribute) {
  // Each of & " ' < > becomes an entity, and text with none of them is returned unchanged.
  EXPECT_EQ(escape_attribute(R"({"apiUrl":"http://h/?a=1&b='2'"}<x>)"),
            "{&quot;apiUrl&quot;:&quot;http://h/?a=1&amp;b=&#39;2&#39;&quot;}&lt;x&gt;");
  EXPECT_EQ(escape_attribute("plain"), "plain");
}

TEST(InterfaceSettings, PutsTheMetaFirstInTheHead) {
  struct Case {
    const char* document;
    const char* expected_prefix;
  };
  const std::string meta =
      "<meta name=\"velkora-settings\" content=\"{&quot;apiUrl&quot;:&quot;http://127.0.0.1:3001/&quot;,"
      "&quot;baseUrl&quot;:&quot;http://127.0.0.1:3001/site/&quot;}\">";
  const Case cases[] = {
      {"<!doctype html><html><head><title>x</title></head></html>", "<!doctype html><html><head>"},
      {"<html><head lang=\"fr\"><title>x</title></head></html>", "<html><head lang=\"fr\">"},
      {"<html><header></header></html>", ""},
  };
  for (const auto& c : cases) {
    const std::string document = c.document;
    const std::string prefix = c.expected_prefix;
    const auto served = with_settings_meta(document, "http://127.0.0.1:3001/", "http://127.0.0.1:3001/site/");
    EXPECT_EQ(served, prefix + meta + document.substr(prefix.size())) << c.document;
  }
}

TEST(InterfaceSettings, AnAddressCannotCloseTheAttributeOrTheElement) {
  const auto served = with_settings_meta("<head></head>", "http://h/\"><script>alert(1)</script>", "http://w/");
  EXPECT_EQ(served.find("<script"), std::string::npos);
  // The quote is first escaped as \" inside the JSON and then as &quot;, which is why a backslash
  // comes before it.
  EXPECT_NE(served.find("http://h/\\&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
}

TEST(InterfaceSettings, CarriesTheConfiguredBaseUrls) {
  const auto& hosts = app::config::hosts();
  // The overload without addresses must use the configured hosts.
  EXPECT_EQ(with_settings_meta("<head></head>"), with_settings_meta("<head></head>", hosts.api_url, hosts.web_url));
}

}  // namespace
