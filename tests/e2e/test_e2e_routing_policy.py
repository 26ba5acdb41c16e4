"""The routing policy with the real client, engine and account server, driven
over the accessibility bus: a category switched off and a direct domain added
in the policies view reach the engine (its policy state and the start of the
tunnel); both are still there after a restart. Signed in, a personal rule
added on the routing rules screen reaches the account server's stored
preference and the engine's overlay; after the sign-out the rules kept on
the device are the device's own, untouched by the account's."""

import json
import os

from gi.repository import Atspi

import atspi_driver as d
from test_e2e_first_session import account_action, expect, sign_in
from test_e2e_locations import EngineLog, connect, index_of
from test_e2e_sign_out import stored_preferences

CATEGORY = "Streaming"
CATEGORY_CODE = "streaming"
DIRECT_DOMAIN = "video.example"
PERSONAL_DOMAIN = "news.example"
DEVICE_RULES = ['{"domain":"home.example","action":"tunnel"}']
DEVICE_RULES_KEY = "policy_personal_rules_v1"
# As the client's preferences keep a list: a tag, then the JSON array.
DEVICE_LIST = "l:" + json.dumps(DEVICE_RULES, separators=(",", ":"))


def engine_policy(path):
    if not os.path.exists(path):
        return {}
    with open(path) as kept:
        return json.load(kept)


def switch_named(client, title):
    """The category's switch (Qt 6.4 tells a switch as a check box)."""
    return client.find(title, "check box")


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def open_policies(client):
    client.press(client.find("Routes", "push button"))
    client.press(client.find("Policies", "push button"))
    return switch_named(client, CATEGORY)


def switch_category_off(client, policy_file):
    switch = open_policies(client)
    expect(checked(switch), "%s starts switched off" % CATEGORY)
    client.press(switch)
    d.wait(lambda: engine_policy(policy_file).get("overrides", {}).get(CATEGORY_CODE) is False, 20,
           "the engine to keep %s switched off" % CATEGORY)
    d.wait(lambda: not checked(switch_named(client, CATEGORY)), 20, "the switch to follow the engine")


def add_direct_domain(client):
    client.press(client.find("+ rule", "push button"))
    client.find("Direct domain", "heading")
    client.type_text(client.find("Domain", "text"), DIRECT_DOMAIN)
    client.press(client.find("Save", "push button"))
    client.find("Edit %s" % DIRECT_DOMAIN, "push button")


def add_personal_rule(client):
    open_policies(client)
    client.press(client.find("Expert ›", "push button"))
    client.press(client.find("Personal", "page tab"))
    # The account's own rules are listed (as the server keeps them).
    client.find("Delete ads.example.com", "push button")
    client.type_text(client.find("Domain", "text"), PERSONAL_DOMAIN)
    client.press(client.find("Add", "push button"))
    client.find("Delete %s" % PERSONAL_DOMAIN, "push button")
    client.press(client.find("Back", "push button"))


def sign_out(client):
    account_action(client, "Sign out")
    client.find("Sign out?", "heading")
    # The dialog's own button, after the page's tile of the same name.
    client.press(client.matching("Sign out", "push button", None)[-1])
    client.find("Sign in", "push button", timeout=30)


def stored_overlay(stack):
    """The demo account's policy overlay as the account server stored it."""
    with open(stack.devserver_state) as state:
        text = state.read()
    found = []

    def walk(value):
        if isinstance(value, dict):
            if value.get("email") == "demo@korvex.dev" and isinstance(value.get("policy"), dict):
                found.append(value["policy"].get("overlay", []))
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk(json.loads(text))
    return found[0] if found else None


def overlay_holding(stack, domain):
    """The stored overlay once it holds a rule for `domain`, else None."""
    overlay = stored_overlay(stack)
    return overlay if overlay and any(rule.get("value") == domain for rule in overlay) else None


def main():
    with d.Stack() as stack:
        folder = os.path.join(stack.home, ".config", "korvex")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "preferences.json"), "w") as out:
            json.dump({DEVICE_RULES_KEY: DEVICE_LIST}, out)
        policy_file = os.path.join(stack.home, "engine-policy.json")
        env = {"KORVEX_SIM_POLICY_FILE": policy_file}

        client = stack.start_client(env=env)
        sign_in(client)
        client.find("Power", "push button")
        switch_category_off(client, policy_file)
        add_direct_domain(client)

        # The direct domain goes to the engine with the next start.
        engine_log = EngineLog(stack)
        engine_log.mark()
        client.press(client.find("Servers", "push button"))
        connect(client)
        d.wait(lambda: index_of(engine_log.since_mark(), "domains past the tunnel: %s" % DIRECT_DOMAIN) >= 0,
               20, "the engine to be told the direct domain")

        add_personal_rule(client)
        overlay = d.wait(lambda: overlay_holding(stack, PERSONAL_DOMAIN), 20,
                         "the account server to store the personal rule")
        expect({"type": "domain_suffix", "value": PERSONAL_DOMAIN, "action": "bypass"} in overlay,
               "stored in another form: %r" % overlay)
        kept_overlay = engine_policy(policy_file).get("overlay", [])
        expect(any(rule.get("value") == PERSONAL_DOMAIN for rule in kept_overlay),
               "the engine's overlay lacks the rule: %r" % kept_overlay)
        expect(stored_preferences(stack).get(DEVICE_RULES_KEY) == DEVICE_LIST,
               "the device's rules changed while signed in: %r" % stored_preferences(stack).get(DEVICE_RULES_KEY))
        client.stop()

        # A restart: the engine kept its override, the client its domain.
        restarted = stack.start_client(env=env)
        switch = open_policies(restarted)
        expect(not checked(switch), "%s is on again after the restart" % CATEGORY)
        restarted.find("Edit %s" % DIRECT_DOMAIN, "push button")

        sign_out(restarted)
        restarted.stop()
        device = stored_preferences(stack).get(DEVICE_RULES_KEY, "")
        expect(device == DEVICE_LIST,
               "after the sign-out the device keeps %r" % device)


if __name__ == "__main__":
    d.run_in_session(main)
