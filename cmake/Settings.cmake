# The ids and addresses of the services. Each is a cache variable, ZEMBLO_ and the field's name in capitals,
# and becomes that field of ServiceSettings. A service whose ids are empty is off.

function(zemblo_setting field default pattern form)
    string(TOUPPER "ZEMBLO_${field}" name)
    set(${name} "${default}" CACHE STRING "${form}")
    set(value "${${name}}")
    if(NOT value STREQUAL default AND NOT value MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} is \"${value}\", but must be ${form}.")
    endif()
    set(settings_code "${settings_code}    settings.${field} = \"${value}\";\n" PARENT_SCOPE)
endfunction()

function(zemblo_all_or_none)
    foreach(name IN LISTS ARGN)
        if(${name} STREQUAL "")
            set(missing ${name})
        else()
            set(given ${name})
        endif()
    endforeach()
    if(DEFINED missing AND DEFINED given)
        message(FATAL_ERROR "${given} is set, so ${missing} must be too.")
    endif()
endfunction()

string(REPEAT "[0-9]" 8 digits8)
string(REPEAT "[0-9]" 10 digits10)
string(REPEAT "[0-9]" 16 digits16)
string(REPEAT "[0-9a-fA-F]" 24 hex24)
string(REPEAT "[0-9a-fA-F]" 40 hex40)
set(address "https?://[^ \"\\\\]+")

zemblo_setting(analytics_tracking_id "" "UA-${digits8}-[0-9][0-9]" "UA-, 8 digits, - and 2 digits")
zemblo_setting(analytics_collector "" "${address}" "the web address to post hits to")

zemblo_setting(admob_publisher_id "" "pub-${digits16}" "pub- and 16 digits")
string(REPLACE "pub-" "ca-app-pub-" unit_prefix "${ZEMBLO_ADMOB_PUBLISHER_ID}")
foreach(unit interstitial banner test_banner)
    zemblo_setting(admob_${unit}_id "" "${unit_prefix}/${digits10}"
        "ca-app-, the publisher id, / and 10 digits")
endforeach()
zemblo_all_or_none(ZEMBLO_ADMOB_PUBLISHER_ID ZEMBLO_ADMOB_INTERSTITIAL_ID ZEMBLO_ADMOB_BANNER_ID
    ZEMBLO_ADMOB_TEST_BANNER_ID)

zemblo_setting(chartboost_app_id "" "${hex24}" "24 hexadecimal digits")
zemblo_setting(chartboost_signature "" "${hex40}" "40 hexadecimal digits")
zemblo_all_or_none(ZEMBLO_CHARTBOOST_APP_ID ZEMBLO_CHARTBOOST_SIGNATURE)

zemblo_setting(facebook_app_id "" "[0-9]+" "digits")
zemblo_setting(post_picture "https://zemblo.example/icon.png" "${address}" "a web address")
zemblo_setting(post_link "https://zemblo.example/" "${address}" "a web address")

zemblo_setting(product_site "https://zemblo.example/" "${address}" "a web address")
foreach(site maker facebook twitter googleplus)
    zemblo_setting(${site}_site "https://${site}.example/" "${address}/" "a web address that ends in /")
endforeach()
zemblo_setting(tweet_site "https://twitter.com/" "${address}/" "a web address that ends in /")
zemblo_setting(twitter_account "zemblo" "[A-Za-z0-9_]+" "an account name")
zemblo_setting(googleplus_profile "100000000000000000000" "[+A-Za-z0-9_]+" "a profile id")

zemblo_setting(support_email "support@zemblo.example" "[-A-Za-z0-9._+]+@[-A-Za-z0-9.]+" "an e-mail address")
zemblo_setting(support_site "maker.example/zemblo" "[-A-Za-z0-9._/]+" "a host and path")
foreach(name ZEMBLO_SUPPORT_EMAIL ZEMBLO_SUPPORT_SITE)
    string(LENGTH "${${name}}" length)
    if(length GREATER 33)
        message(FATAL_ERROR "${name} has to fit a line of a hint, so it can have at most 33 characters.")
    endif()
endforeach()
