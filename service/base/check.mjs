/** Thrown by a handler to refuse: the client gets the status, and the message with the details beside it. */
export class Refusal extends Error {
  constructor(message, details = {}, status = 400) {
    super(message);
    this.status = status;
    this.body = { message, ...details };
  }
}

/** Returns the value, or refuses when there is none. */
export function need(value, message, details) {
  if (!value) throw new Refusal(message, details);
  return value;
}

const checked = (value, isGood) => need(isGood, "bad_request") && value;

/** Each returns the client's value, or refuses it. */
export const check = {
  int: (value, low, high) => checked(value, Number.isInteger(value) && value >= low && value <= high),
  text: (value, longest = 4096, shortest = 1) =>
    checked(value, typeof value === "string" && value.length >= shortest && value.length <= longest),
  bool: (value) => checked(value, typeof value === "boolean"),
  oneOf: (value, choices) => checked(value, choices.includes(value)),
  list: (value, longest) => checked(value, Array.isArray(value) && value.length <= longest),
};
