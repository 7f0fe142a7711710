//! config.rs - reads a key = value configuration file with sections,
//! and gives typed access to its entries.

use std::collections::BTreeMap;
use std::fmt;
use std::fs;
use std::path::Path;

/// Where in the file an entry was found, for error messages.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub struct Position {
    pub line: usize,
}

#[derive(Debug)]
pub enum ConfigError {
    Io(std::io::Error),
    Syntax { at: Position, message: String },
    Missing(String),
    Type { key: String, wanted: &'static str },
}

impl fmt::Display for ConfigError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            ConfigError::Io(err) => write!(f, "cannot read: {}", err),
            ConfigError::Syntax { at, message } => {
                write!(f, "line {}: {}", at.line, message)
            }
            ConfigError::Missing(key) => write!(f, "no entry {}", key),
            ConfigError::Type { key, wanted } => {
                write!(f, "{} is not {}", key, wanted)
            }
        }
    }
}

impl From<std::io::Error> for ConfigError {
    fn from(err: std::io::Error) -> Self {
        ConfigError::Io(err)
    }
}

/* Entries are kept by "section.key"; the top of the file is the
   section with the empty name. */
#[derive(Debug, Default)]
pub struct Config {
    entries: BTreeMap<String, (String, Position)>,
}

impl Config {
    pub fn load(path: &Path) -> Result<Config, ConfigError> {
        let text = fs::read_to_string(path)?;
        Config::parse(&text)
    }

    pub fn parse(text: &str) -> Result<Config, ConfigError> {
        let mut config = Config::default();
        let mut section = String::new();
        for (n, raw) in text.lines().enumerate() {
            let at = Position { line: n + 1 };
            let line = raw.trim();
            if line.is_empty() || line.starts_with('#') {
                continue;
            }
            if let Some(name) = line.strip_prefix('[') {
                let name = name.strip_suffix(']').ok_or_else(|| {
                    ConfigError::Syntax {
                        at,
                        message: "section without ]".to_string(),
                    }
                })?;
                section = name.trim().to_string();
                continue;
            }
            let Some((key, value)) = line.split_once('=') else {
                return Err(ConfigError::Syntax {
                    at,
                    message: format!("no = in {:?}", line),
                });
            };
            let full = if section.is_empty() {
                key.trim().to_string()
            } else {
                format!("{}.{}", section, key.trim())
            };
            config
                .entries
                .insert(full, (value.trim().to_string(), at));
        }
        Ok(config)
    }

    fn raw(&self, key: &str) -> Result<&str, ConfigError> {
        self.entries
            .get(key)
            .map(|(value, _)| value.as_str())
            .ok_or_else(|| ConfigError::Missing(key.to_string()))
    }

    pub fn string(&self, key: &str) -> Result<String, ConfigError> {
        self.raw(key).map(str::to_string)
    }

    pub fn integer(&self, key: &str) -> Result<i64, ConfigError> {
        let value = self.raw(key)?;
        value.parse().map_err(|_| ConfigError::Type {
            key: key.to_string(),
            wanted: "an integer",
        })
    }

    pub fn flag(&self, key: &str) -> Result<bool, ConfigError> {
        match self.raw(key)? {
            "yes" | "true" | "on" => Ok(true),
            "no" | "false" | "off" => Ok(false),
            _ => Err(ConfigError::Type {
                key: key.to_string(),
                wanted: "yes or no",
            }),
        }
    }

    /// The keys of one section, in order.
    pub fn keys<'a>(&'a self, section: &'a str) -> impl Iterator<Item = &'a str> + 'a {
        let prefix = format!("{}.", section);
        self.entries
            .keys()
            .filter_map(move |key| key.strip_prefix(prefix.as_str()))
    }
}

/// A value read from a configuration, typed by what it looks like.
#[derive(Debug, Clone, PartialEq)]
pub enum Value {
    Integer(i64),
    Flag(bool),
    List(Vec<String>),
    Text(String),
}

impl Value {
    /// Guesses the type of a raw value: numbers, yes/no and
    /// comma-separated lists in brackets are recognised.
    pub fn guess(raw: &str) -> Value {
        let raw = raw.trim();
        if let Ok(number) = raw.parse::<i64>() {
            return Value::Integer(number);
        }
        match raw.to_ascii_lowercase().as_str() {
            "yes" | "true" | "on" => Value::Flag(true),
            "no" | "false" | "off" => Value::Flag(false),
            _ if raw.starts_with('[') && raw.ends_with(']') => Value::List(
                raw[1..raw.len() - 1]
                    .split(',')
                    .map(|item| item.trim().to_string())
                    .filter(|item| !item.is_empty())
                    .collect(),
            ),
            _ => Value::Text(raw.to_string()),
        }
    }
}

/// Layers configurations: a key is looked up in the last layer that
/// has it, so later files override earlier ones.
#[derive(Default)]
pub struct Layered {
    layers: Vec<(String, Config)>,
}

impl Layered {
    pub fn push(&mut self, name: impl Into<String>, config: Config) -> &mut Self {
        self.layers.push((name.into(), config));
        self
    }

    /// The value of a key and the name of the layer it came from.
    pub fn lookup(&self, key: &str) -> Option<(&str, Value)> {
        self.layers
            .iter()
            .rev()
            .find_map(|(name, config)| {
                config
                    .raw(key)
                    .ok()
                    .map(|raw| (name.as_str(), Value::guess(raw)))
            })
    }

    pub fn load_all<P>(paths: &[P]) -> Result<Layered, ConfigError>
    where
        P: AsRef<Path>,
    {
        let mut layered = Layered::default();
        for path in paths {
            let path = path.as_ref();
            match Config::load(path) {
                Ok(config) => {
                    layered.push(path.display().to_string(), config);
                }
                Err(ConfigError::Io(err))
                    if err.kind() == std::io::ErrorKind::NotFound =>
                {
                    continue;
                }
                Err(other) => return Err(other),
            }
        }
        Ok(layered)
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn reads_sections_and_types() {
        let config = Config::parse("a = 1\n[net]\nport = 80\nopen = yes\n").unwrap();
        assert_eq!(config.integer("a").unwrap(), 1);
        assert_eq!(config.integer("net.port").unwrap(), 80);
        assert!(config.flag("net.open").unwrap());
    }

    #[test]
    fn reports_the_line_of_a_bad_entry() {
        let err = Config::parse("a = 1\nnonsense\n").unwrap_err();
        match err {
            ConfigError::Syntax { at, .. } => assert_eq!(at.line, 2),
            other => panic!("unexpected {:?}", other),
        }
    }
}
