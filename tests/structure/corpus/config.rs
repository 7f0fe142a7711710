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
