#include "core/util/Util.Propriedades.h"

#include "core/util/Util.FormatoNumero.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QMetaEnum>
#include <QMutex>
#include <QSequentialIterable>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype tamanhoMaximoNome = 255;
constexpr qsizetype tamanhoMaximoValorLog = 200;

bool ehGadget(QMetaType pTipo)
{
    return pTipo.isValid() && (pTipo.flags() & QMetaType::IsGadget) && pTipo.metaObject();
}

// Qt offers a sequence view of any QList; only lists of models count as object lists (a QString
// is a sequence of QChar and stays a plain value).
std::optional<QMetaSequence> sequenciaDeModelos(QMetaType pTipo)
{
    if (!pTipo.isValid() || ehGadget(pTipo)
        || !QMetaType::canView(pTipo, QMetaType::fromType<QSequentialIterable>()))
        return std::nullopt;
    QVariant exemplo(pTipo, nullptr);
    const QSequentialIterable iteravel = exemplo.view<QSequentialIterable>();
    const QMetaSequence sequencia = iteravel.metaContainer();
    if (!ehGadget(sequencia.valueMetaType()) || !sequencia.canAddValue() || !sequencia.hasSize()
        || !sequencia.canGetValueAtIndex())
        return std::nullopt;
    return sequencia;
}

TEspeciePropriedade especieDe(const QMetaProperty &pPropriedade)
{
    const QMetaType tipo = pPropriedade.metaType();
    if (ehGadget(tipo))
        return TEspeciePropriedade::Objeto;
    if (sequenciaDeModelos(tipo))
        return TEspeciePropriedade::Lista;
    if (pPropriedade.isEnumType() || (tipo.flags() & QMetaType::IsEnumeration))
        return TEspeciePropriedade::Enumeracao;
    return TEspeciePropriedade::Valor;
}

struct TRegistroDeTipos
{
    QMutex trava;
    std::unordered_map<int, std::unique_ptr<TTipoModelo>> tipos;
    // A type first seen at run time and later as a list class through the template replaces its
    // entry; the old one stays alive for the references already handed out.
    std::vector<std::unique_ptr<TTipoModelo>> substituidos;
};

TRegistroDeTipos &registroDeTipos()
{
    static TRegistroDeTipos instancia;
    return instancia;
}

// Names are nearly always ASCII: fold those letters inline, the rest through Unicode.
char16_t dobraCaixa(QChar pCaractere)
{
    const char16_t c = pCaractere.unicode();
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return pCaractere.toCaseFolded().unicode();
}

bool igualSemCaixa(QStringView pNome1, QStringView pNome2)
{
    if (pNome1.size() != pNome2.size())
        return false;
    for (qsizetype i = 0; i < pNome1.size(); ++i)
        if (dobraCaixa(pNome1[i]) != dobraCaixa(pNome2[i]))
            return false;
    return true;
}

// A plain value read by the gadget's accessor into a variant made for it: one copy, as writing
// the variant by hand would.
template <class V> QVariant leDireto(const TPropriedade &pPropriedade, const void *pObjeto)
{
    // Made by the variant's own constructor of the type (not through the meta-type), and
    // written in place: a new variant shares nothing, so it needs no detaching.
    QVariant valor(V{});
    void *dados = const_cast<void *>(valor.constData());
    int estado = -1;
    void *argumentos[] = {dados, nullptr, &estado};
    pPropriedade.Acesso(reinterpret_cast<QObject *>(const_cast<void *>(pObjeto)),
                        QMetaObject::ReadProperty, pPropriedade.IndiceRelativo, argumentos);
    if (argumentos[0] != dados) // a getter that handed out a reference
        valor = QVariant(pPropriedade.Tipo, argumentos[0]);
    return valor;
}

TLeitorPropriedade leitorDireto(QMetaType pTipo)
{
    switch (pTipo.id()) {
    case QMetaType::QString:
        return &leDireto<QString>;
    case QMetaType::Double:
        return &leDireto<double>;
    case QMetaType::Int:
        return &leDireto<int>;
    case QMetaType::LongLong:
        return &leDireto<qlonglong>;
    case QMetaType::Bool:
        return &leDireto<bool>;
    case QMetaType::QDate:
        return &leDireto<QDate>;
    case QMetaType::QDateTime:
        return &leDireto<QDateTime>;
    case QMetaType::QTime:
        return &leDireto<QTime>;
    case QMetaType::QByteArray:
        return &leDireto<QByteArray>;
    default:
        return nullptr;
    }
}

size_t chaveDoNome(QStringView pNome)
{
    if (pNome.isEmpty())
        return 0;
    return size_t(pNome.size()) * 0x9E3779B1u + size_t(dobraCaixa(pNome.front())) * 31u
           + size_t(dobraCaixa(pNome.back()));
}

QString corta(const QString &pTexto, qsizetype pTamanho)
{
    return pTexto.left(pTamanho);
}

} // namespace

TTipoModelo::TTipoModelo(QMetaType pTipo, std::optional<QMetaSequence> pSequencia)
    : m_tipo(pTipo)
    , m_sequencia(pSequencia)
{
    if (const QMetaObject *meta = pTipo.metaObject(); meta && ehGadget(pTipo)) {
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty meta1 = meta->property(i);
            TPropriedade propriedade{QString::fromLatin1(meta1.name()), meta1.metaType(),
                                     especieDe(meta1), meta1.isWritable(), meta1};
            propriedade.Acesso = meta1.enclosingMetaObject()->d.static_metacall;
            propriedade.IndiceRelativo = meta1.relativePropertyIndex();
            if (propriedade.Acesso && propriedade.Especie == TEspeciePropriedade::Valor)
                propriedade.Leitor = leitorDireto(propriedade.Tipo);
            m_propriedades.push_back(std::move(propriedade));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_propriedades.begin(), m_propriedades.end(),
                     [&collator](const TPropriedade &a, const TPropriedade &b) {
                         return collator.compare(a.Nome, b.Nome) < 0;
                     });
    size_t tamanhoTabela = 8;
    while (tamanhoTabela < m_propriedades.size() * 4)
        tamanhoTabela *= 2;
    m_tabela.assign(tamanhoTabela, 0);
    m_mascara = tamanhoTabela - 1;
    for (size_t i = 0; i < m_propriedades.size(); ++i) {
        m_maiusculas.push_back(m_propriedades[i].Nome.toUpper());
        size_t lugar = chaveDoNome(m_propriedades[i].Nome) & m_mascara;
        while (m_tabela[lugar] != 0)
            lugar = (lugar + 1) & m_mascara;
        m_tabela[lugar] = int(i) + 1;
    }
}

const TPropriedade *TTipoModelo::propriedade(const QString &pNome) const
{
    if (pNome.size() > tamanhoMaximoNome || m_propriedades.empty())
        return nullptr;
    const size_t bytes = size_t(pNome.size()) * sizeof(QChar);
    for (size_t lugar = chaveDoNome(pNome) & m_mascara; m_tabela[lugar] != 0;
         lugar = (lugar + 1) & m_mascara) {
        const size_t indice = size_t(m_tabela[lugar] - 1);
        const TPropriedade &candidata = m_propriedades[indice];
        if (candidata.Nome.size() != pNome.size())
            continue;
        if (std::memcmp(m_maiusculas[indice].constData(), pNome.constData(), bytes) == 0
            || std::memcmp(candidata.Nome.constData(), pNome.constData(), bytes) == 0
            || igualSemCaixa(candidata.Nome, pNome))
            return &candidata;
    }
    return nullptr;
}

QVariant TTipoModelo::le(const void *pObjeto, const TPropriedade &pPropriedade) const
{
    if (pPropriedade.Leitor)
        return pPropriedade.Leitor(pPropriedade, pObjeto);
    QVariant valor = pPropriedade.Meta.readOnGadget(pObjeto);
    switch (pPropriedade.Tipo.id()) {
    case QMetaType::QChar:
        return int(valor.toChar().unicode());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return valor.toInt();
    default:
        break;
    }
    if (pPropriedade.Especie == TEspeciePropriedade::Enumeracao)
        return valor.toInt();
    return valor;
}

bool TTipoModelo::grava(void *pObjeto, const TPropriedade &pPropriedade,
                        const QVariant &pValor) const
{
    if (!pPropriedade.Gravavel)
        return false;
    if (pPropriedade.Leitor && pValor.metaType() == pPropriedade.Tipo) {
        // Already of the property's type: the accessor copies it from the variant as it is.
        int estado = -1;
        int sinais = 0;
        void *argumentos[] = {const_cast<void *>(pValor.constData()),
                              const_cast<QVariant *>(&pValor), &estado, &sinais};
        pPropriedade.Acesso(reinterpret_cast<QObject *>(pObjeto), QMetaObject::WriteProperty,
                            pPropriedade.IndiceRelativo, argumentos);
        return true;
    }
    QVariant valor = pValor;
    if (pPropriedade.Tipo.id() == QMetaType::QChar && pValor.metaType().id() != QMetaType::QChar
        && pValor.metaType().id() != QMetaType::QString) {
        bool ok = false;
        const int codigo = pValor.toInt(&ok);
        if (!ok || codigo < 0 || codigo > 0xFFFF)
            return false;
        valor = QVariant::fromValue(QChar(char16_t(codigo)));
    } else if (pPropriedade.Meta.isFlagType() && pValor.metaType().id() == QMetaType::QString) {
        // Sets are written as the names separated by commas; Qt reads them separated by '|'.
        valor = pValor.toString().replace(u',', u'|').remove(u' ');
    } else if (pPropriedade.Especie == TEspeciePropriedade::Enumeracao
               && !pPropriedade.Meta.isEnumType() && pValor.metaType() != pPropriedade.Tipo) {
        bool ok = false;
        const int ordinal = pValor.toInt(&ok);
        if (!ok)
            return false;
        valor = QVariant(pPropriedade.Tipo, &ordinal);
    }
    return pPropriedade.Meta.writeOnGadget(pObjeto, valor);
}

QMetaType TTipoModelo::tipoElemento() const
{
    return m_sequencia ? m_sequencia->valueMetaType() : QMetaType();
}

qsizetype TTipoModelo::contaElementos(const void *pLista) const
{
    return m_sequencia ? m_sequencia->size(pLista) : 0;
}

QVariant TTipoModelo::elemento(const void *pLista, qsizetype pIndice) const
{
    Q_ASSERT_X(m_sequencia, "TTipoModelo::elemento", "not a list");
    QVariant resultado(m_sequencia->valueMetaType(), nullptr);
    m_sequencia->valueAtIndex(pLista, pIndice, resultado.data());
    return resultado;
}

void TTipoModelo::adicionaElemento(void *pLista, const QVariant &pElemento) const
{
    Q_ASSERT_X(m_sequencia && pElemento.metaType() == m_sequencia->valueMetaType(),
               "TTipoModelo::adicionaElemento", "element of another type");
    m_sequencia->addValue(pLista, pElemento.constData());
}

const TTipoModelo *TRegistroPropriedades::tipo(QMetaType pTipo)
{
    if (!pTipo.isValid())
        return nullptr;
    TRegistroDeTipos &reg = registroDeTipos();
    {
        QMutexLocker trava(&reg.trava);
        if (auto achado = reg.tipos.find(pTipo.id()); achado != reg.tipos.end())
            return achado->second.get();
    }
    if (ehGadget(pTipo))
        return &registra(pTipo, std::nullopt);
    if (auto sequencia = sequenciaDeModelos(pTipo))
        return &registra(pTipo, sequencia);
    return nullptr;
}

const TTipoModelo &TRegistroPropriedades::registra(QMetaType pTipo,
                                                   std::optional<QMetaSequence> pSequencia)
{
    TRegistroDeTipos &reg = registroDeTipos();
    QMutexLocker trava(&reg.trava);
    auto &lugar = reg.tipos[pTipo.id()];
    if (lugar && pSequencia && !lugar->ehLista())
        reg.substituidos.push_back(std::move(lugar));
    if (!lugar)
        lugar = std::make_unique<TTipoModelo>(pTipo, pSequencia);
    return *lugar;
}

TObjeto::TObjeto(const TTipoModelo *pTipo, void *pDados)
    : m_tipo(pTipo)
    , m_dados(pDados)
{}

TObjeto::TObjeto(QVariant &pObjeto)
    : m_tipo(TRegistroPropriedades::tipo(pObjeto.metaType()))
    , m_dados(m_tipo ? pObjeto.data() : nullptr)
{}

TObjetoConst::TObjetoConst(const TTipoModelo *pTipo, const void *pDados)
    : m_tipo(pTipo)
    , m_dados(pDados)
{}

TObjetoConst::TObjetoConst(TObjeto pObjeto)
    : m_tipo(pObjeto.tipo())
    , m_dados(pObjeto.dados())
{}

TObjetoConst::TObjetoConst(const QVariant &pObjeto)
    : m_tipo(TRegistroPropriedades::tipo(pObjeto.metaType()))
    , m_dados(m_tipo ? pObjeto.constData() : nullptr)
{}

namespace Propriedades {

QVariant valor(TObjetoConst pObjeto, const QString &pNome)
{
    if (pObjeto.ausente())
        return {};
    const TPropriedade *propriedade = pObjeto.tipo()->propriedade(pNome);
    if (!propriedade)
        return {};
    return pObjeto.tipo()->le(pObjeto.dados(), *propriedade);
}

void preenche(TObjeto pObjeto, const QString &pNome, const QVariant &pValor)
{
    if (pObjeto.ausente())
        return;
    if (const TPropriedade *propriedade = pObjeto.tipo()->propriedade(pNome))
        pObjeto.tipo()->grava(pObjeto.dados(), *propriedade, pValor);
}

std::optional<QStringList> nomes(TObjetoConst pObjeto, bool pComObjetos)
{
    if (pObjeto.ausente() || pObjeto.tipo()->propriedades().empty())
        return std::nullopt;
    QStringList resultado;
    for (const TPropriedade &propriedade : pObjeto.tipo()->propriedades())
        if (pComObjetos || !propriedade.ehObjeto())
            resultado.append(propriedade.Nome);
    return resultado;
}

QString texto(const QVariant &pValor, const TPropriedade *pPropriedade)
{
    if (pPropriedade && pPropriedade->Meta.isEnumType()) {
        const QMetaEnum enumeracao = pPropriedade->Meta.enumerator();
        const int ordinal = pValor.toInt();
        if (enumeracao.isFlag())
            return QString::fromLatin1(enumeracao.valueToKeys(ordinal)).replace(u'|', u',');
        if (const char *chave = enumeracao.valueToKey(ordinal))
            return QString::fromLatin1(chave);
        return QString::number(ordinal);
    }
    switch (pValor.metaType().id()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return pValor.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
    case QMetaType::Float:
        return TFormatoNumero::FloatToStr(pValor.toDouble());
    case QMetaType::QDate:
        return pValor.toDate().toString(u"dd/MM/yyyy"_s);
    case QMetaType::QDateTime: {
        const QDateTime dataHora = pValor.toDateTime();
        return dataHora.isValid() ? dataHora.toString(u"dd/MM/yyyy hh:mm:ss"_s) : QString();
    }
    default:
        if (pValor.metaType().flags() & QMetaType::IsEnumeration)
            return QString::number(pValor.toInt());
        return pValor.toString();
    }
}

namespace {

bool mesmoTipo(TObjetoConst pObjeto1, TObjetoConst pObjeto2)
{
    return pObjeto1.tipo() && pObjeto2.tipo() && pObjeto1.tipo()->tipo() == pObjeto2.tipo()->tipo();
}

QVariant copiaValor(const QVariant &pValor)
{
    const TTipoModelo *tipo = TRegistroPropriedades::tipo(pValor.metaType());
    return tipo ? copia(TObjetoConst(tipo, pValor.constData())) : pValor;
}

void copiaPropriedades(TObjetoConst pOrigem, TObjeto pDestino)
{
    const TTipoModelo &tipo = *pOrigem.tipo();
    for (const TPropriedade &propriedade : tipo.propriedades()) {
        if (!propriedade.Gravavel)
            continue;
        const QVariant valor = propriedade.Meta.readOnGadget(pOrigem.dados());
        propriedade.Meta.writeOnGadget(pDestino.dados(),
                                       propriedade.ehObjeto() ? copiaValor(valor) : valor);
    }
}

void adicionaCopias(TObjetoConst pOrigem, TObjeto pDestino)
{
    const TTipoModelo &tipo = *pOrigem.tipo();
    if (!tipo.ehLista())
        return;
    const qsizetype quantidade = tipo.contaElementos(pOrigem.dados());
    for (qsizetype i = 0; i < quantidade; ++i)
        tipo.adicionaElemento(pDestino.dados(), copiaValor(tipo.elemento(pOrigem.dados(), i)));
}

bool valoresIguais(const QVariant &pValor1, const QVariant &pValor2)
{
    const TTipoModelo *tipo = TRegistroPropriedades::tipo(pValor1.metaType());
    if (tipo && pValor1.metaType() == pValor2.metaType())
        return iguais(TObjetoConst(tipo, pValor1.constData()),
                      TObjetoConst(tipo, pValor2.constData()));
    return pValor1 == pValor2;
}

} // namespace

QVariant copia(TObjetoConst pOrigem)
{
    if (pOrigem.ausente())
        return {};
    QVariant resultado = pOrigem.tipo()->instanciaVazia();
    copiaEm(pOrigem, TObjeto(pOrigem.tipo(), resultado.data()));
    return resultado;
}

void copiaEm(TObjetoConst pOrigem, TObjeto pDestino)
{
    if (pOrigem.ausente() || pDestino.ausente() || !mesmoTipo(pOrigem, pDestino))
        return;
    copiaPropriedades(pOrigem, pDestino);
    adicionaCopias(pOrigem, pDestino);
}

bool iguais(TObjetoConst pObjeto1, TObjetoConst pObjeto2)
{
    if (pObjeto1.dados() == pObjeto2.dados()
        && (mesmoTipo(pObjeto1, pObjeto2) || (!pObjeto1.tipo() && !pObjeto2.tipo())))
        return true;
    if (pObjeto1.ausente() || pObjeto2.ausente() || !mesmoTipo(pObjeto1, pObjeto2))
        return false;
    const TTipoModelo &tipo = *pObjeto1.tipo();
    if (tipo.ehLista()) {
        const qsizetype quantidade = tipo.contaElementos(pObjeto1.dados());
        if (quantidade != tipo.contaElementos(pObjeto2.dados()))
            return false;
        for (qsizetype i = 0; i < quantidade; ++i)
            if (!valoresIguais(tipo.elemento(pObjeto1.dados(), i),
                               tipo.elemento(pObjeto2.dados(), i)))
                return false;
    }
    for (const TPropriedade &propriedade : tipo.propriedades())
        if (!valoresIguais(propriedade.Meta.readOnGadget(pObjeto1.dados()),
                           propriedade.Meta.readOnGadget(pObjeto2.dados())))
            return false;
    return true;
}

std::optional<std::vector<TDiferenca>> diferencas(TObjetoConst pAntigo, TObjetoConst pNovo,
                                                  bool pComoLog)
{
    if (pAntigo.ausente() || pNovo.ausente() || !mesmoTipo(pAntigo, pNovo)
        || pAntigo.dados() == pNovo.dados())
        return std::nullopt;
    std::vector<TDiferenca> resultado;
    for (const TPropriedade &propriedade : pAntigo.tipo()->propriedades()) {
        const QVariant antigo = propriedade.Meta.readOnGadget(pAntigo.dados());
        const QVariant novo = propriedade.Meta.readOnGadget(pNovo.dados());
        if (propriedade.ehObjeto()) {
            auto sub = diferencas(TObjetoConst(antigo), TObjetoConst(novo), pComoLog);
            if (!sub)
                continue;
            if (pComoLog)
                std::move(sub->begin(), sub->end(), std::back_inserter(resultado));
            else
                resultado.push_back({propriedade.Nome, {}, {}, std::move(*sub)});
            continue;
        }
        if (antigo == novo)
            continue;
        const QString textoAntigo = texto(antigo, &propriedade);
        const QString textoNovo = texto(novo, &propriedade);
        if (pComoLog)
            resultado.push_back({propriedade.Nome + u": De "_s
                                     + corta(textoAntigo, tamanhoMaximoValorLog) + u" para "_s
                                     + corta(textoNovo, tamanhoMaximoValorLog),
                                 {},
                                 {},
                                 {}});
        else
            resultado.push_back({propriedade.Nome, textoAntigo, textoNovo, {}});
    }
    if (resultado.empty())
        return std::nullopt;
    return resultado;
}

} // namespace Propriedades
