// What a link asks: ?plot=ARGS runs talvin-plot's arguments in the case's
// window; &t=T sets the time cursor (checked by the companion's own
// "--frame"), &play=1 starts the motion, &dump=json writes the companion's
// JSON into the page.

// {args, dump, at, play} of the link's parameters (URLSearchParams), or null
// where it asks for no plot.
export function linkRequest(params) {
  if (!params.has('plot')) return null;
  const args = params.get('plot').split(' ').filter((a) => a.length);
  const at = params.get('t');
  if (at !== null) args.push('--frame', at.trim());
  return {
    args,
    dump: params.get('dump') === 'json',
    at: at === null ? null : Number(at.trim().replace(',', '.')),
    play: params.get('play') === '1',
    playText: params.get('play'),
    atText: at === null ? null : at.trim(),
  };
}

// The parameters that act on a plot, given without one: nothing to act on.
export function linkIgnored(params) {
  return params.has('plot') ? [] : ['t', 'play', 'dump'].filter((name) => params.has(name));
}
