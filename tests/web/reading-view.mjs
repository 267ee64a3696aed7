// What the page's reading view shows, read from its document: its text and its sentences as
// written, without the readings over them.

const withoutReadings = (element) => {
  const copy = element.cloneNode(true);
  for (const rt of copy.querySelectorAll('rt'))
    rt.remove();
  return copy.textContent;
};

export const viewText = (page) => page.locator('#reading-text').evaluate(withoutReadings);

export const viewSentences = (page) => page.locator('#reading-text .sentence').evaluateAll((all) =>
  all.map((element) => {
    const copy = element.cloneNode(true);
    for (const rt of copy.querySelectorAll('rt'))
      rt.remove();
    return copy.textContent;
  }));
