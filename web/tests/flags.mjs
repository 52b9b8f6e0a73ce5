// How the tests and the benchmark start Debian's Chromium. As root it needs
// --no-sandbox; the rest keep it from calling out to a network this machine
// does not have.
export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const CHROMIUM_FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
